/*
 * Runs the game's two dealings with the app store. The update check belongs to the start-up: its
 * answer arrives in OnUpdateInfo, which either hands control to GameManager::Initialize or ends in
 * an update, a refusal or an offer to restart. The review goes from PromptForReview through
 * RequestReview to RewardReview, and the player's `reviewedGame` records that the matter is
 * settled, also after a refusal.
 */
#include "game/core/startup/FeatureManager.h"

#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/AppVersionManager.h"
#include "game/core/startup/GameManager.h"
#include "game/ui/feedback/Printer.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

constexpr double kReviewLevel = 10;

}  // namespace

REGISTER_COMPONENT(FeatureManager);

void FeatureManager::StartCheckForUpdate(bool immediate) {
    Printer::Print("Starting update check...");
    ThisDevice().updates.Query(LoginManager::WithinStartup(
        Bind([this, immediate](device::UpdateAvailability availability) { OnUpdateInfo(availability, immediate); })));
}

void FeatureManager::OnUpdateInfo(device::UpdateAvailability availability, bool immediate) {
    if (availability == device::UpdateAvailability::QueryFailed) return Errors::OfferRestart();

    device::Updates& updates = ThisDevice().updates;
    const bool available = availability == device::UpdateAvailability::Available;
    if (immediate) {
        // Neither branch goes on to GameManager::Initialize, so a required update holds the
        // start-up here even when the store has none to give.
        available ? updates.StartImmediate(Bind(Errors::OfferRestart)) : AppVersionManager::RefuseOldBuild();
        return;
    }
    // A flexible update does not hold up the game: Initialize follows with or without one.
    if (available) updates.StartFlexible(Bind([&updates] { updates.CompleteFlexible(); }));
    GameManager::instance->Initialize();
}

void FeatureManager::PromptForReview() {
    ConfirmationPrompt::instance->ShowDecision(
        "Looks like you've been skilling for a while! Would you like to leave the game a quick review?",
        Bind(&FeatureManager::RequestReview), Bind([] { RewardReview(false); }));
}

void FeatureManager::Update() {
    const Player& player = PlayerManager::instance->player;
    // RewardReview sets `reviewedGame`, so the thanks come once and not on each frame. Below level
    // 10 they wait until that level is reached.
    if (reviewRequestDone && !player.reviewedGame && player.playerLevel >= kReviewLevel) RewardReview(true);
}

void FeatureManager::RequestReview() {
    ThisDevice().reviews.Request(Bind([this](const std::optional<std::string>& error) {
        reviewRequestDone = true;
        if (!error) return ThisDevice().reviews.Launch();
        Printer::Error(*error);
        // After a failed request the thanks come at any level, and `reviewedGame` keeps Update
        // from repeating them.
        RewardReview(true);
    }));
}

// The store never tells whether a review was left, so the player's willingness is what is thanked.
void FeatureManager::RewardReview(bool reviewed) {
    InformationPrompt::instance->ShowMessage(reviewed ? "Thanks for your review!"
                                                      : "That's alright! Thank you for playing!");
    PlayerManager::instance->player.reviewedGame = true;
}

}  // namespace tarnwick
