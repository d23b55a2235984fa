#pragma once

#include "base/SerializedDictionary.h"

namespace tarnwick {

struct Item;

// The draws behind the three caches. Each gives item id → amount, and nothing for an item that is no cache.
namespace Caches {

StringDoubleDictionary DrawOne(const Item& cache);
// A batch has odds of its own: it is not that many single draws.
StringDoubleDictionary DrawAll(const Item& cache, int count);

}  // namespace Caches
}  // namespace tarnwick
