/*
 * Hands out the rewards behind the ad buttons and times how often the platinum bundle can be
 * offered. A request runs through ShowRewardedVideo, which first puts away the health or bundle
 * screen, to RewardAd, which grants within the same call. The bundle starts on cooldown, and each
 * grant of it begins a new one.
 */
#include "game/progression/rewards/AdManager.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "base/Random.h"
#include "game/activities/combat/LootMenu.h"
#include "game/core/AppSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/rewards/AwayMenu.h"
#include "game/progression/rewards/ViewAdMenu.h"
#include "game/progression/store/PurchaseMenu.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr double kLoadTime = 1;
constexpr float kInitialPlatinumAdCooldownTime = 30;
constexpr float kMinPlatinumAdCooldownTime = 60;
constexpr float kMaxPlatinumAdCooldownTime = 120;
constexpr int kMinPlatinumReward = 10;
constexpr int kMaxPlatinumReward = 20;

}  // namespace

REGISTER_COMPONENT(AdManager);

// Runs while the component is being built, since both booster references are initialized from it.
// A wrong name in the settings therefore throws there instead of leaving a null to be dereferenced
// later.
const Item& AdManager::FindBooster(const std::string& name) {
    const Item* item = ItemDatabase::instance->GetItemByName(name);
    if (!item) throw ContentError("The platinum bundle's booster \"" + name + "\" does not exist");
    return *item;
}

void AdManager::Start() {
    StartRoutine(AdCooldown(kInitialPlatinumAdCooldownTime));
    Invoke([this] { adLoaded = true; }, kLoadTime);
}

void AdManager::PresentDoubling(Button& button, bool doubled) const {
    const char* offer = adLoaded ? "View Ad to\nDouble!" : "Loading Ad...";
    // Once doubled the button stays disabled; before that it waits for adLoaded, which Start sets
    // after kLoadTime.
    button.SetInteractable(!doubled && adLoaded);
    button.SetText(doubled ? "Doubled!" : offer);
}

bool AdManager::IsBundleOffered() const { return !platinumBundleOnCooldown && AppSettings::videoOffersEnabled; }

bool AdManager::AreBoostersActive() const {
    const PlayerManager& manager = *PlayerManager::instance;
    return manager.GetBoostActive(doubleXpItem) && manager.GetBoostActive(doubleItemsItem);
}

void AdManager::ShowRewardedVideo(Ad ad) {
    PlayerManager::instance->viewingAd = true;
    if (ad == Ad::HEALTH) PurchaseMenu::instance->CloseInterface(false);
    if (ad == Ad::PLATINUM_BUNDLE) ViewAdMenu::instance->ShowScreen(false);
    RewardAd(ad);
    PlayerManager::instance->viewingAd = false;
}

void AdManager::RewardAd(Ad ad) {
    Player& player = PlayerManager::instance->player;
    switch (ad) {
        // The bundle and the health refill return early because they play sounds of their own; the
        // other three break to reach the shared reward sound.
        case Ad::PLATINUM_BUNDLE: return RewardBundle();
        case Ad::HEALTH: player.currentHp = player.maxHp; return SoundManager::instance->PlayEatSound();
        case Ad::DOUBLE_AWAY_ITEMS: AwayMenu::instance->DoubleLoot(); break;
        case Ad::DOUBLE_LOOT: LootMenu::instance->DoubleLoot(); break;
        case Ad::SPIN:
            player.spins = SaturatingAdd(player.spins, 1);
            player.dailySpinsEarned = SaturatingAdd(player.dailySpinsEarned, 1);
            break;
    }
    SoundManager::instance->PlayRewardAdSound();
}

void AdManager::RewardBundle() {
    PlayerManager& manager = *PlayerManager::instance;
    const int platinum = Random::Range(kMinPlatinumReward, kMaxPlatinumReward + 1);
    // Decided before AddBoost, since the boosts it adds could change the answer and the message
    // must match what was given. If just one booster is running, both are added.
    const bool boosts = !AreBoostersActive();
    if (boosts) {
        manager.AddBoost(doubleXpItem);
        manager.AddBoost(doubleItemsItem);
    }
    InformationPrompt::instance->ShowMessage(
        boosts ? fmt::format("You earned {} platinum as well as double XP and items for 30 minutes!", platinum)
               : fmt::format("You earned {} platinum!", platinum));
    manager.AddItem(*ItemDatabase::instance->platinum, platinum);
    SoundManager::instance->PlayPlatinumCollectSound();
    StartRoutine(AdCooldown(Random::Range(kMinPlatinumAdCooldownTime, kMaxPlatinumAdCooldownTime)));
}

Routine AdManager::AdCooldown(float waitTime) {
    platinumBundleOnCooldown = true;
    // Until the wait is over IsBundleOffered returns false. The first wait is 30 seconds, later
    // ones are drawn between 60 and 120.
    co_await Seconds(waitTime);
    platinumBundleOnCooldown = false;
}

}  // namespace tarnwick
