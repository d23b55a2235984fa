#pragma once

#include "base/SerializedDictionary.h"

namespace tarnwick {

struct Item;

// Amounts won, in the order in which each item first came.
using LootList = SerializedDictionary<const Item*, double>;

}  // namespace tarnwick
