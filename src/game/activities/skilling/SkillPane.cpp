/*
 * Runs the frame that the skill panes share and leaves the buying itself to subclasses. Awake
 * wires the buttons once; UpdateView then refreshes the title and decides which purchase buttons
 * show, asking OffersBulk about the larger amounts and UpdateUpgradeButton to fill in the visible
 * ones. The reveal is a deadline in game time that ShowUpgradeButtons pushes forward and
 * UpdateView compares with the clock.
 */
#include "game/activities/skilling/SkillPane.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Durations.h"
#include "game/ui/feedback/ExperienceBar.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/windows/TabbedWindowSkills.h"

namespace tarnwick {
namespace {

using ItemType = Item::ItemType;

constexpr double kBulkRevealTime = 2;

}  // namespace

SkillsList::Skills SkillPane::ReadSkill(std::string_view name) {
    // Names are compared exactly as GetName returns them. The skill member is initialised from
    // here, so a misspelt scene setting throws while the pane is being constructed.
    const auto* found = std::ranges::find(SkillsList::kAllSkills, name, SkillsList::GetName);
    if (found == SkillsList::kAllSkills.end()) throw SceneError(fmt::format("There is no skill \"{}\".", name));
    return *found;
}

SkillPane::UpgradeButton SkillPane::FindUpgradeButton(int amount, std::string_view id) const {
    Button& button = Widget<Button>(id);
    return {amount, button, button.Widget<Text>("costText")};
}

void SkillPane::Awake() {
    detailsSection.SetBackground(Lerp(detailsSection.Background(), SkillsList::GetColor(skill).BehindText(), 0.25f));
    Widget<ExperienceBar>().SetSkill(skill);
    Widget<Button>("titleButton").OnClick(this, &SkillPane::ShowActiveBoosts);
    Widget<Button>("showPurchasesButton").OnClick(this, &SkillPane::ShowUpgradeButtons);
    Widget<Button>("previousSkillButton").OnClick(this, [] {
        TabbedWindowSkills::instance->ActivePreviousContentPane();
    });
    Widget<Button>("nextSkillButton").OnClick(this, [] { TabbedWindowSkills::instance->ActiveNextContentPane(); });
    for (const UpgradeButton& upgrade : upgradeButtons) {
        // The captured reference points into the member array, not at a loop copy, so it stays
        // valid for as long as the pane does.
        upgrade.button.OnClick(this, [this, &upgrade] { Purchase(upgrade.amount); });
    }
}

void SkillPane::UpdateView() {
    if (const double level = PlayerManager::instance->GetLevel(skill); shownLevel.To(level)) {
        title.SetText(SkillsList::GetName(skill) + ": " + Formatter::FormatNumber(level));
    }

    bool anyBulk = false;
    for (const UpgradeButton& upgrade : upgradeButtons) {
        const bool bulk = upgrade.amount > 1;
        // The button for one is shown at all times; a larger amount needs both an unexpired reveal
        // and the subclass's consent.
        upgrade.button.SetActive(!bulk || (Time::Now() < bulkShownUntil && OffersBulk(upgrade.amount)));
        if (!upgrade.button.IsActive()) continue;
        UpdateUpgradeButton(upgrade);
        anyBulk |= bulk;
    }
    upgradeBackground.SetActive(anyBulk);
}

// Calls at 10 and 11 seconds keep the buttons up until 13, not 14: the deadline is replaced, not
// extended.
void SkillPane::ShowUpgradeButtons() { bulkShownUntil = Time::Now() + kBulkRevealTime; }

void SkillPane::ShowActiveBoosts() const {
    const PlayerManager& manager = *PlayerManager::instance;
    std::vector<std::pair<const Item*, int>> running;
    if (manager.GetActiveBooster(ItemType::XpBooster) > 1 || manager.GetActiveBooster(ItemType::ItemBooster) > 1) {
        for (const auto& [itemId, secondsLeft] : manager.player.boosts) {
            const Item* booster = ItemDatabase::instance->GetItemById(itemId);
            // An id that the database does not know, or a booster that has run out, is left off
            // the list.
            if (booster && secondsLeft > 0) running.emplace_back(booster, secondsLeft);
        }
    }
    // Groups by type, then by strength, then by full duration; equal entries keep the order of the
    // player's record.
    std::ranges::stable_sort(running, {}, [](const auto& entry) {
        return std::tuple(entry.first->itemType, entry.first->boosterAmount, entry.first->boosterTime);
    });

    std::string message = "Active Elixirs:\n";
    if (running.empty()) message += "\nNo elixirs currently active.";
    for (const auto& [booster, secondsLeft] : running) {
        message += fmt::format("\n{}: {}", booster->name, Formulas::GetColoredTextGreen(Durations::Clock(secondsLeft)));
    }
    InformationPrompt::instance->ShowMessage(message);
}

}  // namespace tarnwick
