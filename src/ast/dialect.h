// What a source is read as. The numbers are part of the options word and of the buffer's header.
#pragma once

#include <cstdint>

namespace kiv {

enum class SourceType : uint8_t { Module, Script, CommonJs, Unambiguous };

enum class Lang : uint8_t { Js, Ts, Jsx, Tsx, Dts };

constexpr bool is_typescript(Lang lang) { return lang != Lang::Js && lang != Lang::Jsx; }
constexpr bool is_jsx(Lang lang) { return lang == Lang::Jsx || lang == Lang::Tsx; }

}  // namespace kiv
