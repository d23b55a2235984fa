/*
 * Works out the day's offers in two steps: the constructor picks one gold medal for each rarity,
 * and Offers tests an offer against that pick or the player's daily draws. IsRotatingMedal decides
 * in both, so they agree on which offers take turns.
 */
#include "game/progression/store/StoreRotation.h"

#include "base/Strings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/rewards/MedalRewards.h"

namespace tarnwick {
namespace {

bool IsRotatingMedal(const ShopItem& offer) {
    return offer.IsPetMedal() && offer.currency == ItemDatabase::instance->gold &&
           offer.itemPurchase->petMedalRarity != PetRarity::Legendary;
}

}  // namespace

StoreRotation::StoreRotation() {
    std::map<PetRarity, std::vector<const Item*>> byRarity;
    for (const ShopItem* offer : ItemDatabase::instance->shopItemList) {
        if (IsRotatingMedal(*offer)) byRarity[offer->itemPurchase->petMedalRarity].push_back(offer->itemPurchase);
    }
    const int day = GameManager::instance->GetUtcNow().DayOfYear();
    // The turn goes round with the day of the year: on day 33, five medals give 33 % 5 = 3, the
    // fourth in list order. A rarity enters byRarity together with its first medal, so the divisor
    // is above zero.
    for (const auto& [rarity, turns] : byRarity) medals[rarity] = turns[day % turns.size()];
}

bool StoreRotation::Offers(const ShopItem& offer) const {
    const Player& player = PlayerManager::instance->player;
    if (IsRotatingMedal(offer)) {
        // The turn is not passed on: a medal for which HasAllMedals holds leaves its rarity
        // without an offer that day.
        return medals.at(offer.itemPurchase->petMedalRarity) == offer.itemPurchase &&
               !HasAllMedals(*offer.itemPurchase);
    }
    if (const Enchant* enchant = offer.enchantPurchase) {
        return Contains(player.dailyEnchants, enchant->enchantId) && enchant->GetRank() <= 0;
    }
    if (offer.pet) {
        return Contains(player.dailyPetSkins,
                        PlayerManager::PetSkinKey(*offer.pet, offer.pet->GetSkinById(offer.petSkin)));
    }
    return true;
}

}  // namespace tarnwick
