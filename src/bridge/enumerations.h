// The option values as JavaScript sees them. Members stand in the order of the C++ enumerators, which is also their
// order in the options word.
#pragma once

#include <node_api.h>

#include <array>
#include <span>
#include <string_view>

namespace kiv {

struct EnumerationMember {
  const char* property;
  std::string_view value;
};

inline constexpr auto comment_mode_members = std::to_array<EnumerationMember>({{"All", "all"}, {"None", "none"}});

inline constexpr auto lang_members =
    std::to_array<EnumerationMember>({{"Js", "js"}, {"Ts", "ts"}, {"Jsx", "jsx"}, {"Tsx", "tsx"}, {"Dts", "dts"}});

inline constexpr auto source_type_members = std::to_array<EnumerationMember>(
    {{"Module", "module"}, {"Script", "script"}, {"CommonJs", "commonjs"}, {"Unambiguous", "unambiguous"}});

// A plain object with one ordinary property for each member.
napi_value create_enumeration(napi_env env, std::span<const EnumerationMember> members);

}  // namespace kiv
