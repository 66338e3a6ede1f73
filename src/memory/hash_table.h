// Hash tables that live in an arena: `ArenaMap<Key, Value> map{ArenaAllocator<char>(arena)}`. An empty one allocates
// nothing.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>
#include <functional>
#include <utility>

#include "memory/arena.h"

namespace kiv {

template <typename Key, typename Value, typename Hash = boost::hash<Key>>
using ArenaMap =
    boost::unordered_flat_map<Key, Value, Hash, std::equal_to<Key>, ArenaAllocator<std::pair<const Key, Value>>>;

template <typename Key, typename Hash = boost::hash<Key>>
using ArenaSet = boost::unordered_flat_set<Key, Hash, std::equal_to<Key>, ArenaAllocator<Key>>;

}  // namespace kiv
