/*
 * Fills the slayer pane with one card per matching stage and sells slayer tickets for gold. Awake
 * spawns the cards into two sections, of which ShowSection shows one at a time. UpdateView keeps
 * the ticket count current, while UpdateUpgradeButton and Purchase handle the price and the buying
 * of tickets.
 */
#include "game/activities/combat/SlayerSkillPane.h"

#include "game/core/content/ItemDatabase.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Looks the item up on each call, so the item database must exist before the pane wakes.
const Item& Tickets() { return *ItemDatabase::instance->slayerTickets; }

void SpawnCards(EnemyGroup::EnemyGroupType type, std::string_view card, Object& section) {
    for (const Stage* stage : StageDatabase::instance->stageList) {
        if (stage->enemyGroup.enemyGroupType != type) continue;
        // The card finds its stage through the `stage` setting, which StageObject looks up by id;
        // `id` carries the stage's name.
        Instantiate(card, section, {{"id", stage->stageName}, {"stage", stage->stageId}});
    }
}

}  // namespace

REGISTER_COMPONENT(SlayerSkillPane);

void SlayerSkillPane::Awake() {
    SkillPane::Awake();
    SpawnCards(EnemyGroup::EnemyGroupType::SLAYER_MONSTER, "SlayerStageCard", scrollViewOne);
    SpawnCards(EnemyGroup::EnemyGroupType::SLAYER_BOSS, "BossStageCard", scrollViewTwo);
    scrollViewOneButton.SetText(SkillsList::GetSkillCategory(skill, 1));
    scrollViewTwoButton.SetText(SkillsList::GetSkillCategory(skill, 2));
    scrollViewOneButton.OnClick(this, [this] { ToggleSectionOne(true); });
    scrollViewTwoButton.OnClick(this, [this] { ToggleSectionTwo(true); });
    // Sets the starting section without the toggle sound, since nobody has tapped yet.
    ToggleSectionOne(false);

    ShowItemIcon(toolImage, Tickets());
    toolName.SetText(Tickets().name);
    toolButton.OnClick(this, [] { CardMenu::instance->ShowItemCard(Tickets(), false, false); });
}

void SlayerSkillPane::ShowSection(bool first, bool playSound) {
    const auto show = [this](Object& section, Button& tab, bool shown) {
        // The hidden section is scaled to nothing and not switched off with SetActive.
        section.SetScale(shown ? 1 : 0);
        // The tab of the section on show can't be tapped again; the other one can.
        tab.SetInteractable(!shown);
        tab.SetBackground(shown ? SkillsList::GetColor(skill).BehindText() : NamedColor("well"));
    };
    show(scrollViewOne, scrollViewOneButton, first);
    show(scrollViewTwo, scrollViewTwoButton, !first);
    if (playSound) SoundManager::instance->PlayMenuToggleSound();
}

void SlayerSkillPane::UpdateView() {
    SkillPane::UpdateView();
    const double held = PlayerManager::instance->GetItemCount(Tickets());
    if (shownTickets.To(held)) toolText.SetText(Formatter::FormatNumber(held));
}

void SlayerSkillPane::UpdateUpgradeButton(const UpgradeButton& upgrade) {
    const PlayerManager& hero = *PlayerManager::instance;
    const double cost = hero.GetSlayerTicketCost(upgrade.amount);
    const std::string price = Formatter::FormatNumber(cost);
    // A single purchase reads "Free!" at cost 0 and "x50" at cost 50. For larger amounts the bare
    // price is shown, even when it is 0.
    upgrade.costText.SetText(upgrade.amount > 1 ? price : cost == 0 ? "Free!" : "x" + price);
    upgrade.button.SetInteractable(cost <= hero.GetItemCount(*ItemDatabase::instance->gold));
}

void SlayerSkillPane::Purchase(int amount) {
    PlayerManager::instance->PurchaseSlayerTicket(amount);
    // Comes after the purchase, so that the buttons are shown with the purchase already made.
    ShowUpgradeButtons();
    LootFloatingText::Spawn(toolButton, Formatter::FormatNumber(amount), Tickets());
}

}  // namespace tarnwick
