#pragma once

namespace tarnwick {

struct Item;

// Whether the item is a medal whose pet has reached its last rank, so that more would be of no use.
bool HasAllMedals(const Item& item);

// What is given in the item's name: platinum in place of a medal that is of no use.
const Item& MedalOrPlatinum(const Item& item);

}  // namespace tarnwick
