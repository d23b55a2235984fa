/*
 * Defines the record of values read from JSON, from the shipped file or from text of the same
 * shape. Each value is a plain field that the JSON_FIELDS list names once more, and the two price
 * methods put the numbered fields behind a tier index.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace tarnwick {

// The switches and tuning values that the backend can change without a new build. The field names are the JSON keys.
struct CloudVariables {
    // The values of assets/content/CloudVariables.json.
    static CloudVariables Shipped();

    // Both give 0 for a tier without a price.
    double SkillingItemPrice(int tier) const;
    double SlayerItemPrice(int tier) const;

    // These initial values are what a record holds before anything is read into it.
    bool appOnline = true;
    int appVersion = 0;
    int playerDataSaveTime = 60;
    std::string discordLink;
    std::string patreonLink;
    std::string emailLink;
    std::string appleReviewLink;
    std::vector<std::string> testers;
    double skillingItemXp = 0;
    // Each tier is a field of its own because each is a JSON key of its own. SkillingItemPrice
    // gathers them by tier, so a thirteenth needs a field here, an entry in JSON_FIELDS and a
    // longer array in the .cpp file.
    double skillingItemPriceTier1 = 0, skillingItemPriceTier2 = 0, skillingItemPriceTier3 = 0,
           skillingItemPriceTier4 = 0, skillingItemPriceTier5 = 0, skillingItemPriceTier6 = 0,
           skillingItemPriceTier7 = 0, skillingItemPriceTier8 = 0, skillingItemPriceTier9 = 0,
           skillingItemPriceTier10 = 0, skillingItemPriceTier11 = 0, skillingItemPriceTier12 = 0;
    // A price left at 0 looks the same to a caller of SlayerItemPrice as a tier outside 1 to 12.
    double slayerItemPriceTier1 = 0, slayerItemPriceTier2 = 0, slayerItemPriceTier3 = 0, slayerItemPriceTier4 = 0,
           slayerItemPriceTier5 = 0, slayerItemPriceTier6 = 0, slayerItemPriceTier7 = 0, slayerItemPriceTier8 = 0,
           slayerItemPriceTier9 = 0, slayerItemPriceTier10 = 0, slayerItemPriceTier11 = 0, slayerItemPriceTier12 = 0;
    double platinumToGold10 = 0, platinumToGold100 = 0, platinumToGold1000 = 0, platinumToGold10000 = 0;

    // The macro knows only the names given to it, so a new field must be added here as well as
    // above.
    JSON_FIELDS(appOnline, appVersion, playerDataSaveTime, discordLink, patreonLink, emailLink, appleReviewLink,
                testers, skillingItemXp, skillingItemPriceTier1, skillingItemPriceTier2, skillingItemPriceTier3,
                skillingItemPriceTier4, skillingItemPriceTier5, skillingItemPriceTier6, skillingItemPriceTier7,
                skillingItemPriceTier8, skillingItemPriceTier9, skillingItemPriceTier10, skillingItemPriceTier11,
                skillingItemPriceTier12, slayerItemPriceTier1, slayerItemPriceTier2, slayerItemPriceTier3,
                slayerItemPriceTier4, slayerItemPriceTier5, slayerItemPriceTier6, slayerItemPriceTier7,
                slayerItemPriceTier8, slayerItemPriceTier9, slayerItemPriceTier10, slayerItemPriceTier11,
                slayerItemPriceTier12, platinumToGold10, platinumToGold100, platinumToGold1000, platinumToGold10000)
};

}  // namespace tarnwick
