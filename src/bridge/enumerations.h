// The option values as JavaScript sees them, made from the lists that make the C++ enumerations, so that a member's
// index is its enumerator and its number in the options word.
#pragma once

#include <node_api.h>

#include <array>
#include <span>
#include <string_view>

#include "ast/dialect.h"
#include "driver/options_word.h"

namespace kiv {

struct EnumerationMember {
  const char* property;
  std::string_view value;
};

#define KIV_MEMBER(name, text) EnumerationMember{#name, text},
inline constexpr std::array comment_mode_members{KIV_COMMENT_MODES(KIV_MEMBER)};
inline constexpr std::array lang_members{KIV_LANGS(KIV_MEMBER)};
inline constexpr std::array source_type_members{KIV_SOURCE_TYPES(KIV_MEMBER)};
#undef KIV_MEMBER

// A plain object with one ordinary property for each member.
napi_value create_enumeration(napi_env env, std::span<const EnumerationMember> members);

}  // namespace kiv
