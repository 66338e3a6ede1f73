// What a source is read as. The numbers are part of the options word and of the buffer's header, and each value has
// the name by which JavaScript knows it.
#pragma once

#include <cstdint>

#define KIV_SOURCE_TYPES(X) \
  X(Module, "module") X(Script, "script") X(CommonJs, "commonjs") X(Unambiguous, "unambiguous")
#define KIV_LANGS(X) X(Js, "js") X(Ts, "ts") X(Jsx, "jsx") X(Tsx, "tsx") X(Dts, "dts")

namespace kiv {

#define KIV_ENUMERATOR(name, text) name,
enum class SourceType : uint8_t { KIV_SOURCE_TYPES(KIV_ENUMERATOR) };
enum class Lang : uint8_t { KIV_LANGS(KIV_ENUMERATOR) };
#undef KIV_ENUMERATOR

#define KIV_ONE(name, text) +1
inline constexpr uint32_t source_type_count = 0 KIV_SOURCE_TYPES(KIV_ONE);
inline constexpr uint32_t lang_count = 0 KIV_LANGS(KIV_ONE);
#undef KIV_ONE

constexpr bool is_typescript(Lang lang) { return lang != Lang::Js && lang != Lang::Jsx; }
constexpr bool is_jsx(Lang lang) { return lang == Lang::Jsx || lang == Lang::Tsx; }

}  // namespace kiv
