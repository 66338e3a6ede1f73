// One struct for each kind of node says what its 16 bytes of data mean. They reach JavaScript as they lie in memory, so
// the order and width of the fields are the buffer format. What a struct leaves of the 16 bytes is zero.
#pragma once

#include <bit>
#include <concepts>
#include <type_traits>

#include "ast/layouts/expressions.h"
#include "ast/layouts/functions.h"
#include "ast/layouts/jsx.h"
#include "ast/layouts/modules.h"
#include "ast/layouts/statements.h"
#include "ast/layouts/types.h"
#include "ast/layouts/typescript.h"

namespace kiv {

static_assert(std::endian::native == std::endian::little, "the buffer is little-endian and layouts are copied into it");

inline constexpr size_t node_data_size = 16;

// Whole words without hidden padding.
template <typename T>
concept PlainWords = std::has_unique_object_representations_v<T> && sizeof(T) % sizeof(uint32_t) == 0;

template <typename T>
concept NodeLayout = std::same_as<decltype(T::kind), const NodeKind> && PlainWords<T> && sizeof(T) <= node_data_size;

#define KIV_CHECK_LAYOUT(name) static_assert(NodeLayout<name> && name::kind == NodeKind::name);
KIV_NODE_KINDS(KIV_CHECK_LAYOUT)
#undef KIV_CHECK_LAYOUT

}  // namespace kiv
