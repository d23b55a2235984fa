/*
 * Takes one challenge from its draw or its record through progress to payment. Progress normally
 * arrives through AddProgress, which also writes it to the record, but a donation's progress is
 * the number of items held and is counted anew for each view and before each claim. The button
 * leads to ClaimRewardCheck, which may ask first, and then to ClaimReward, which tests everything
 * again. Claiming a regular challenge also reports one step to the main one through
 * ChallengeManager.
 */
#include "game/progression/challenges/ChallengeObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "game/core/EventManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/progression/rewards/MedalRewards.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/feedback/NotificationBanner.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

using Type = Challenge::ChallengeType;

constexpr int kMainSpins = 2;
constexpr int kMainHolidayCurrency = 50;
constexpr float kFloatingLineHeight = 20;

const char* IconOf(Type type) {
    switch (type) {
        case Type::KILL_MONSTERS: return "Icons/crossed-swords";
        case Type::Kill_BOSSES: return "Icons/crowned-skull";
        case Type::COMPLETE_MISSIONS: return "Icons/paw";
        case Type::PRESTIGE: return "Icons/oyster-pearl";
        case Type::USE_GUILD_ENERGY: return "Icons/power-lightning";
        // Serves the main challenge. Types that have an item show that item's icon through
        // ShowSubject instead.
        default: return "Icons/laurels-trophy";
    }
}

}  // namespace

REGISTER_COMPONENT(ChallengeObject);

void ChallengeObject::GenerateNewChallenge(Type challengeType) {
    // A main row draws MAIN whatever type it is given, which is why SetChallenge can pass
    // COLLECTION for any row.
    challenge = Challenge::Draw(challengeId, mainChallenge ? Type::MAIN : challengeType);
    PlayerManager::instance->AddDailyChallenge(*challenge);
    notified = false;
    // A new challenge may have the same progress and claimed state as the old one, such as 0 and
    // false. Forgetting them makes the next view redraw the title and icon anyway.
    shown.Forget();
}

// Leaves `notified` as it is, so loading again does not repeat a banner.
void ChallengeObject::LoadChallenge() {
    challenge = PlayerManager::instance->GetDailyChallenge(challengeId);
    shown.Forget();
}

void ChallengeObject::SetChallenge() {
    LoadChallenge();
    if (!challenge) GenerateNewChallenge(Type::COLLECTION);
}

void ChallengeObject::AddProgress(int amount) {
    // Needs a challenge in place, which the manager checks before it calls. The sum may pass the
    // required amount; UpdateView caps what it shows.
    challenge->currentProgress = SaturatingAdd(challenge->currentProgress, amount);
    PlayerManager::instance->UpdateDailyChallenge(*challenge);
}

void ChallengeObject::Notify() {
    if (notified || !CanClaim()) return;
    notified = true;
    NotificationBanner::instance->ShowBanner("Daily challenge complete!");
}

void ChallengeObject::UpdateProgress() {
    if (!IsDonation()) return;
    const int held = SaturateToInt(PlayerManager::instance->GetItemCount(*challenge->challengeItem));
    // A donation can lose progress as well as gain it. With 100 required, holding 250 gives 100,
    // and holding 40 gives 40.
    challenge->currentProgress = std::min(held, challenge->requiredProgress);
}

void ChallengeObject::UpdateView() {
    if (!challenge) return;
    UpdateProgress();
    const ChallengeManager& manager = *ChallengeManager::instance;
    // The icon and the button are set ahead of the change check, because the main reward changes
    // with the day even when progress and claim stay the same.
    ShowItemIcon(rewardImage, mainChallenge ? manager.GetMainReward() : *manager.regularReward);
    claimButton.SetInteractable(CanClaim());

    const bool claimed = challenge->claimed;
    const int required = challenge->requiredProgress;
    // A claimed row counts as full. Otherwise a paid donation would fall back, since its items
    // have left the inventory.
    const int done = claimed ? required : std::min(challenge->currentProgress, required);
    if (!shown.To(done, claimed)) return;

    ShowSubject();
    titleText.SetText(challenge->GetTitle());
    progressBar.SetRange(0, static_cast<float>(required));
    progressBar.SetValue(static_cast<float>(done));
    progressBar.Fill().SetBackground(done == required ? InterfaceManager::uiGreen : InterfaceManager::uiYellow);
    descText.SetText(claimed ? "" : Formatter::FormatNumberLong(done) + "/" + Formatter::FormatNumberLong(required));
    rewardText.SetText(claimed ? "Done!"
                               : NumberText(mainChallenge ? manager.mainRewardCount : manager.regularRewardCount));
}

void ChallengeObject::ShowSubject() {
    if (challenge->challengeItem) return ShowItemIcon(subjectImage, *challenge->challengeItem);
    subjectImage.SetSprite(Sprite::Find(IconOf(challenge->challengeType)));
    subjectImage.SetColor(mainChallenge ? InterfaceManager::uiYellow : Color::White());
}

void ChallengeObject::ClaimRewardCheck() {
    if (!CanClaim()) return;
    const Item* item = challenge->challengeItem;
    // Asks first when the donation takes half or more of what is held. With 100 required, holding
    // 200 asks and 201 does not. IsDonation must be tested first because `item` is null for types
    // without one, and 2.0 keeps the doubling out of int range trouble.
    const bool takesHalf =
        IsDonation() && PlayerManager::instance->GetItemCount(*item) <= 2.0 * challenge->requiredProgress;
    if (!takesHalf) return ClaimReward();

    // Midnight may pass while the question is open, and the answer is not meant for the next day's challenge.
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to donate {} {}? These will be removed from your inventory.",
                    challenge->requiredProgress, item->name),
        Bind([this, asked = challenge->GetTitle()] {
            // The title contains the amount and the item, so it tells one donation from another.
            if (challenge->GetTitle() == asked) ClaimReward();
        }));
}

void ChallengeObject::ClaimReward() {
    // The items of a donation may have been used up since they were last counted.
    UpdateProgress();
    if (!CanClaim()) return;

    // Set before paying, so a further claim stops at CanClaim. The record is written after the
    // payment and receives the flag along with the recounted progress.
    challenge->claimed = true;
    mainChallenge ? PayMainReward() : PayRegularReward();
    if (IsDonation()) PlayerManager::instance->RemoveItem(*challenge->challengeItem, challenge->requiredProgress);
    PlayerManager::instance->UpdateDailyChallenge(*challenge);
    SoundManager::instance->PlayPlatinumCollectSound();
}

void ChallengeObject::PayMainReward() {
    const ChallengeManager& manager = *ChallengeManager::instance;
    Pay(MedalOrPlatinum(manager.GetMainReward()), manager.mainRewardCount, 0);

    int& spins = PlayerManager::instance->player.spins;
    spins = SaturatingAdd(spins, kMainSpins);
    FloatingText::Spawn(claimButton, fmt::format("{} Spins", kMainSpins), {0, kFloatingLineHeight});

    // Null means there is no holiday currency to pay, and the third line stays empty.
    if (const Item* currency = EventManager::GetHolidayCurrency()) Pay(*currency, kMainHolidayCurrency, 2);
}

void ChallengeObject::PayRegularReward() {
    ChallengeManager& manager = *ChallengeManager::instance;
    Pay(*manager.regularReward, manager.regularRewardCount, 0);
    // A regular claim adds a single unit of the day's main reward, unless HasAllMedals holds for
    // it.
    if (!HasAllMedals(manager.GetMainReward())) Pay(manager.GetMainReward(), 1, 1);
    // The main challenge requires 5, so five regular claims complete it.
    manager.RewardProgress(Type::MAIN, 1);
}

void ChallengeObject::Pay(const Item& item, int count, int line) {
    PlayerManager::instance->AddItem(item, count);
    LootFloatingText::Spawn(claimButton, NumberText(count), item, {0, kFloatingLineHeight * static_cast<float>(line)});
}

}  // namespace tarnwick
