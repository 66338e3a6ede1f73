// What a file's name says about its content. Case matters.
#pragma once

#include <string_view>

#include "ast/dialect.h"

namespace kiv {

// Never Script: a name that doesn't settle the question gives Unambiguous.
SourceType source_type_from_path(std::string_view path);

Lang lang_from_path(std::string_view path);

}  // namespace kiv
