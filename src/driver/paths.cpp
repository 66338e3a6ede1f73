/*
 * Judges a path by its ending alone, without opening the file; the first match wins, and the last
 * line of each function is the default.
 */
#include "driver/paths.h"

namespace kiv {

SourceType source_type_from_path(std::string_view path) {
  if (path.ends_with(".mjs") || path.ends_with(".mts")) return SourceType::Module;
  if (path.ends_with(".cjs") || path.ends_with(".cts")) return SourceType::CommonJs;
  return SourceType::Unambiguous;
}

Lang lang_from_path(std::string_view path) {
  // Must come first: "a.d.ts" also ends with ".ts" and would otherwise be `Ts`.
  if (path.ends_with(".d.ts") || path.ends_with(".d.mts") || path.ends_with(".d.cts")) return Lang::Dts;
  if (path.ends_with(".ts") || path.ends_with(".mts") || path.ends_with(".cts")) return Lang::Ts;
  if (path.ends_with(".tsx")) return Lang::Tsx;
  if (path.ends_with(".jsx")) return Lang::Jsx;
  return Lang::Js;
}

}  // namespace kiv
