#pragma once

#include <map>

#include "game/core/content/PetRarity.h"

namespace tarnwick {

struct Item;
struct ShopItem;

// Which offers have their turn at the moment of its making: one medal of each rarity for gold, and the enchants and
// pet skins that the daily reset drew. Every other offer is always there.
class StoreRotation {
public:
    StoreRotation();

    bool Offers(const ShopItem& offer) const;

private:
    std::map<PetRarity, const Item*> medals;
};

}  // namespace tarnwick
