#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

class Button;
struct Item;

// Grants the five rewarded offers, each at once. Only the bundle is limited here; the others by the screens that make
// them.
class AdManager : public Component, public Single<AdManager> {
public:
    void ShowPlatinumRewardedVideo() { ShowRewardedVideo(Ad::PLATINUM_BUNDLE); }
    void ShowHealthRewardedVideo() { ShowRewardedVideo(Ad::HEALTH); }
    void ShowDoubleAwayRewardsRewardedVideo() { ShowRewardedVideo(Ad::DOUBLE_AWAY_ITEMS); }
    void ShowDoubleLootRewardedVideo() { ShowRewardedVideo(Ad::DOUBLE_LOOT); }
    void ShowSpinRewardedVideo() { ShowRewardedVideo(Ad::SPIN); }

    // Captions and enables the button with which a report offers to double its gains.
    void PresentDoubling(Button& button, bool doubled) const;
    bool IsBundleOffered() const;
    // Both of the bundle's boosters are running, so that it gives only platinum.
    bool AreBoostersActive() const;

    // The offers are ready.
    bool adLoaded = false;

private:
    enum class Ad { PLATINUM_BUNDLE, HEALTH, DOUBLE_AWAY_ITEMS, DOUBLE_LOOT, SPIN };

    void Start() override;
    void ShowRewardedVideo(Ad ad);
    void RewardAd(Ad ad);
    void RewardBundle();
    Routine AdCooldown(float waitTime);

    static const Item& FindBooster(const std::string& name);

    const Item& doubleXpItem = FindBooster(Setting<std::string>("doubleXpItem"));
    const Item& doubleItemsItem = FindBooster(Setting<std::string>("doubleItemsItem"));
    bool platinumBundleOnCooldown = true;
};

}  // namespace tarnwick
