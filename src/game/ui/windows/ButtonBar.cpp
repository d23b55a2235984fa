/*
 * Runs the bar of side buttons that lead to challenges, prestige, spins, capes, reviews, offers
 * and seasonal events. Awake binds the taps and creates one button per season. Update first
 * decides whether the bar is wanted at all, then lets each helper switch its button on or off, and
 * lays out the active ones last. What the buttons show comes from the managers and the player's
 * saved state, and the cape helper also writes the pursued tier back to the player.
 */
#include "game/ui/windows/ButtonBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "game/activities/combat/CombatManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/FeatureManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/progression/challenges/ChallengesMenu.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/progression/prestige/PrestigeMenu.h"
#include "game/progression/rewards/AdManager.h"
#include "game/progression/rewards/SpinManager.h"
#include "game/progression/rewards/SpinMenu.h"
#include "game/progression/rewards/ViewAdMenu.h"
#include "game/ui/feedback/ButtonJiggle.h"
#include "game/ui/feedback/Durations.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

// From one button to the next.
constexpr Vec2 kPitch{55, 50};
// Reached at exactly 200, as the test includes the limit.
constexpr double kReviewTotalLevel = 200;

// One step on the ladder of capes, with the level it needs and the words that ShowCapeMessage puts
// into its sentence.
struct CapeTier {
    // Names a member of ItemDatabase, not an item, so the table can be constant and exist before
    // the database does. CapeOf looks up the item.
    const Item* ItemDatabase::*cape;
    // Of every skill and every tool.
    double requiredLevel;
    const char* article;
    const char* shards;
};

// Must stay in ascending order: capePursuing counts from 1, so tier n is at index n - 1, and the
// current cape's number is the index of the tier after it.
constexpr CapeTier kCapeTiers[] = {
    {&ItemDatabase::apprenticeCape, 100, "an", "ONE"},        {&ItemDatabase::journeymanCape, 1000, "a", "TWO"},
    {&ItemDatabase::expertCape, 10'000, "an", "THREE"},       {&ItemDatabase::masterCape, 100'000, "a", "FOUR"},
    {&ItemDatabase::grandmasterCape, 1'000'000, "a", "FIVE"},
};

const Item& CapeOf(const CapeTier& tier) { return *(ItemDatabase::instance->*tier.cape); }

const CapeTier* PursuedTier() {
    // Zero means no pursuit. A number outside the table also gives null, so a stored value cannot
    // index past its end: 3 gives the expert cape, 6 gives nothing.
    const int tier = PlayerManager::instance->player.capePursuing;
    return tier >= 1 && tier <= std::ssize(kCapeTiers) ? &kCapeTiers[tier - 1] : nullptr;
}

// The tier after the one cape held, once the levels allow it; otherwise 0.
int FindCapeToPursue() {
    const PlayerManager& manager = *PlayerManager::instance;
    const int current = manager.GetCurrentCape();
    // The bound is tested first, so the last cape never reads beyond the table. With current 2 the
    // next tier is at index 2 and needs 10,000; at that level the result is 3, below it 0.
    if (current >= std::ssize(kCapeTiers) || manager.GetLowestCapeRequirement() < kCapeTiers[current].requiredLevel)
        return 0;
    const auto isHeld = [&](const CapeTier& tier) { return manager.GetItemCountIncludeGear(CapeOf(tier)) > 0; };
    // Worn capes count as held. Holding two or more different capes starts no new pursuit.
    return std::ranges::count_if(kCapeTiers, isHeld) <= 1 ? current + 1 : 0;
}

DateTime StartOfNextMonth(DateTime now) {
    constexpr int kDecember = 12;
    // December has no month 13 to go to, so it rolls over to 1 January of the next year.
    return now.Month() == kDecember ? DateTime::From(now.Year() + 1, 1, 1)
                                    : DateTime::From(now.Year(), now.Month() + 1, 1);
}

}  // namespace

REGISTER_COMPONENT(ButtonBar);

ButtonBar::ButtonBar() : challengesJiggle(Widget<ButtonJiggle>("challengesButton")) {}

void ButtonBar::Awake() {
    challengesButton.OnClick(this, [] { ChallengesMenu::instance->Open(); });
    Widget<Button>("prestigeButton").OnClick(this, ShowPrestigeMenu);
    spinMenuButton.OnClick(this, [] { SpinMenu::instance->OpenMenu(); });
    capesButton.OnClick(this, ShowCapeMessage);
    leaveReviewButton.OnClick(this, [] { FeatureManager::instance->PromptForReview(); });
    platinumAdButton.OnClick(this, [] { ViewAdMenu::instance->ShowScreen(true); });

    // The handler and eventButtons keep the season's address, so the list from Seasons() must
    // outlive the bar.
    for (const EventManager::Season& season : EventManager::Seasons()) {
        Button& button =
            Instantiate<Button>("SideButton", object, {{"id", "eventButton"}, {"component", "ButtonJiggle"}});
        // Arrange follows child order, so taking the spin button's index keeps the event buttons
        // beside it and not at the end.
        button.SetSiblingIndex(spinMenuButton.SiblingIndex());
        button.OnClick(this, [&season] { ShowEventMessage(season); });
        ShowItemIcon(button.Widget<Image>("icon"), season.GetCurrency());
        eventButtons.push_back({&season, &button, button.Get<ButtonJiggle>()});
    }
}

void ButtonBar::Update() {
    const PlayerManager& manager = *PlayerManager::instance;
    // A minimised fight leaves the bar to the player.
    const bool fightOnShow = manager.inCombat && CombatManager::instance->object.IsShown();
    const bool wanted = manager.initialized && manager.player.introductionFinished && !fightOnShow;
    // Hidden by scale, with the object itself left active. The buttons are not brought up to date
    // while it is hidden.
    object.SetScale(wanted ? 1 : 0);
    if (!wanted) return;

    UpdateAdButtons();
    UpdateLeaveReviewButton();
    UpdateCapeButton();
    spinMenuButton.SetActive(SpinManager::HasFreeSpin());
    challengesJiggle.jiggle = ChallengeManager::instance->HasChallengesCompleted();
    if (const DateTime now = GameManager::instance->GetUtcNow(); shownTime.To(now)) {
        UpdateChallengesButton(now);
        UpdateEventButtons(now);
    }
    // Has to come after the updates above, because it skips the buttons they switched off.
    Arrange();
}

// In rows along the top of the backdrop from its right, so that its ground stays in view; a row takes as many as fit.
void ButtonBar::Arrange() {
    // At least one column, since a bar narrower than a button would otherwise make the divisions
    // below divide by zero. A width of 220 gives 4 columns, so place 5 lands in column 1 of row 1,
    // at offset (-55, 50).
    const int columns = std::max(1, SaturateToInt(object.Size().x / kPitch.x));
    int place = 0;
    for (int i = 0; i < object.ChildCount(); ++i) {
        // A hidden button uses up no place and so leaves no gap.
        if (!object.Child(i).IsActive()) continue;
        object.Child(i).SetOffset(
            {-kPitch.x * static_cast<float>(place % columns), kPitch.y * static_cast<float>(place / columns)});
        ++place;
    }
}

void ButtonBar::UpdateAdButtons() {
    platinumAdButton.SetActive(AdManager::instance->IsBundleOffered());
    if (!platinumAdButton.IsActive()) return;
    // Active boosters change the caption and the icon, not whether the button shows.
    const bool boosted = AdManager::instance->AreBoostersActive();
    platinumAdButton.SetText(boosted ? "Free!" : "Bundle!");
    ShowItemIcon(bundleIcon, boosted ? *ItemDatabase::instance->platinum : *ItemDatabase::instance->materialCache);
}

// Counts down to the next day's challenges.
void ButtonBar::UpdateChallengesButton(DateTime now) {
    // At 21:30 this leaves 2 hours and 30 minutes.
    challengesButton.SetText(Durations::HoursAndMinutes(now.Date().AddDays(1) - now));
}

void ButtonBar::UpdateLeaveReviewButton() {
    const PlayerManager& manager = *PlayerManager::instance;
    leaveReviewButton.SetActive(!manager.player.reviewedGame && manager.GetTotalLevel() >= kReviewTotalLevel);
}

void ButtonBar::UpdateCapeButton() {
    // A reference into the player's data, so the tier found is stored there. It is searched for
    // only while none is set, and a later change in levels does not drop a pursuit.
    int& pursuing = PlayerManager::instance->player.capePursuing;
    if (pursuing <= 0) pursuing = FindCapeToPursue();
    const CapeTier* tier = PursuedTier();
    capesButton.SetActive(tier);
    if (tier) ShowItemIcon(capeIcon, CapeOf(*tier));
}

void ButtonBar::UpdateEventButtons(DateTime now) {
    for (const EventButton& event : eventButtons) {
        event.button->SetActive(event.season->GetPhase() == EventManager::Season::Phase::Event);
        if (!event.button->IsActive()) continue;
        // Jiggles until the day's currency limit is reached.
        event.jiggle->jiggle = PlayerManager::instance->player.dailyEventCurrencyEarned < EventManager::kDailyCurrency;
        // The countdown runs to the first of the next month, whatever the season.
        event.button->SetText(Durations::HoursAndMinutes(StartOfNextMonth(now) - now));
    }
}

void ButtonBar::ShowCapeMessage() {
    const PlayerManager& manager = *PlayerManager::instance;
    // Checked before the pursued tier, so a player who already has the shards is told to craft and
    // not to go on hunting.
    if (const Item* next = manager.GetNextCape(); next && manager.HasRequiredItems(*next, true)) {
        return InformationPrompt::instance->ShowMessage(
            "You've collected all required cape shards! Use a shard from your inventory to craft a cape!");
    }
    const CapeTier* tier = PursuedTier();
    // Without a pursued tier there is nothing to name.
    if (!tier) return;
    InformationPrompt::instance->ShowMessage(
        fmt::format("You have leveled your skills and tools enough to craft {} {}! Slayer monsters and bosses will now "
                    "drop cape shard recipes. {} of each shard is required to craft this cape.",
                    tier->article, CapeOf(*tier).name, tier->shards));
}

void ButtonBar::ShowEventMessage(const EventManager::Season& season) {
    // The placeholders are numbered because the currency's name, {1}, is used several times.
    InformationPrompt::instance->ShowMessage(fmt::format(
        "{0} 100 free {1} each day by simply playing the game! Another 50 {1} can be earned by completing all daily "
        "challenges! You can spend your {1} in the shop!\n\nSkilling: 0.01% chance\nMonsters: 10% chance\nBosses: 100% "
        "chance\nPet Missions: 100% chance\n\nFree {1} earned today: {2}",
        season.greeting, season.currencyName, NumberText(PlayerManager::instance->player.dailyEventCurrencyEarned)));
}

void ButtonBar::ShowPrestigeMenu() {
    // Opens the menu once unlocked; until then the button stays tappable and explains which level
    // is missing.
    if (PrestigeManager::IsUnlocked()) return PrestigeMenu::instance->Open();
    InformationPrompt::instance->ShowMessage(
        fmt::format("This feature is locked until you earn a total skill level of {}.\nCurrent total level: {}",
                    PrestigeManager::kUnlockLevel, NumberText(PlayerManager::instance->GetTotalLevel())));
}

}  // namespace tarnwick
