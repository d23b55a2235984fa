/*
 * Loads the tuning values that ship with the game and turns a tier number into its price.
 */
#include "game/core/content/CloudVariables.h"

#include <array>

#include "base/Files.h"
#include "base/Json.h"
#include "game/core/content/ContentFile.h"

namespace tarnwick {

namespace {

double OfTier(int tier, const std::array<double, 12>& prices) {
    // Tiers count from 1 and the array from 0: tier 1 reads prices[0], tier 12 reads prices[11],
    // and 0 or 13 gives 0. The signed size keeps the comparison with an int free of conversions.
    return tier >= 1 && tier <= std::ssize(prices) ? prices[tier - 1] : 0;
}

}  // namespace

CloudVariables CloudVariables::Shipped() {
    try {
        return FromJson<CloudVariables>(ReadFile(ContentPath("CloudVariables.json")).value_or(""));
    } catch (const JsonError& error) {
        // Rethrown under the type used for other content mistakes, with the file name added
        // because the JSON error comes from text alone.
        throw ContentError(std::string("CloudVariables.json: ") + error.what());
    }
}

double CloudVariables::SkillingItemPrice(int tier) const {
    // The order of this list is what ties a field to its tier.
    return OfTier(tier,
                  {skillingItemPriceTier1, skillingItemPriceTier2, skillingItemPriceTier3, skillingItemPriceTier4,
                   skillingItemPriceTier5, skillingItemPriceTier6, skillingItemPriceTier7, skillingItemPriceTier8,
                   skillingItemPriceTier9, skillingItemPriceTier10, skillingItemPriceTier11, skillingItemPriceTier12});
}

double CloudVariables::SlayerItemPrice(int tier) const {
    return OfTier(tier, {slayerItemPriceTier1, slayerItemPriceTier2, slayerItemPriceTier3, slayerItemPriceTier4,
                         slayerItemPriceTier5, slayerItemPriceTier6, slayerItemPriceTier7, slayerItemPriceTier8,
                         slayerItemPriceTier9, slayerItemPriceTier10, slayerItemPriceTier11, slayerItemPriceTier12});
}

}  // namespace tarnwick
