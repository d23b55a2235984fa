/*
 * Fills the shared skill pane for the skills that work with a tool: it spawns a node for each
 * product, sells tool levels and reports on the workers. The tool is looked up once, at
 * construction, and its level is read from the player's record whenever it is needed. UpdateView
 * runs the shared refresh first, which calls back into OffersBulk and UpdateUpgradeButton here,
 * and then updates the worker and tool texts.
 */
#include "game/activities/skilling/SkillingSkillPane.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/activities/skilling/SkillingManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/ui/feedback/FloatingText.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

using Formatter::FormatNumber;

// The workers are announced when the best tool is this near to earning the first.
constexpr float kWorkersPreviewShare = 0.9f;

const Tool& ToolOf(SkillsList::Skills skill, const Object& pane) {
    const Tool* tool = ItemDatabase::instance->GetToolOfSkill(skill);
    // The dereference below relies on Fail not returning.
    if (!tool) pane.Fail("this skill has no tool");
    return *tool;
}

}  // namespace

REGISTER_COMPONENT(SkillingSkillPane);

// The base class is built first, so skill is already read from the scene when the tool is looked
// up.
SkillingSkillPane::SkillingSkillPane() : tool(ToolOf(skill, object)) {}

void SkillingSkillPane::Awake() {
    SkillPane::Awake();
    toolImage.SetSprite(tool.sprite);
    toolName.SetText(tool.name);
    toolButton.OnClick(this, &SkillingSkillPane::ShowToolInformation);
    workerDetailsSection.OnClick(this, &SkillingSkillPane::ShowWorkersInformation);
    workerDetailsSectionLocked.Widget<Text>("lockedText").SetText("Requires " + tool.name + " level 1k");
    SpawnResourceObjects();
}

void SkillingSkillPane::SpawnResourceObjects() {
    // A separate vector, since the filtering and sorting below must not alter the database's list.
    std::vector<const Item*> products = ItemDatabase::instance->skillingItems[skill];
    std::erase_if(products, [](const Item* item) {
        return item->itemType != Item::ItemType::Default && item->itemType != Item::ItemType::CapeShard;
    });
    std::ranges::stable_sort(products, {}, [](const Item* item) {
        // False sorts before true, so negating the flag puts permanent items first; within each
        // group the required level decides, then the sort index.
        return std::tuple(!item->permanent, item->GetRequiredLevel(), item->itemSortIndex);
    });
    for (const Item* item : products) {
        Instantiate<ResourceObject>("ResourceNode", resourceObjectSpawnArea).Initialize(*item, tool);
    }
}

double SkillingSkillPane::ToolLevel() const { return PlayerManager::instance->GetToolLevel(tool); }

void SkillingSkillPane::UpdateView() {
    SkillPane::UpdateView();
    // Comes before the early return below, because the worker counts also change with assignments
    // and with the tools of other skills.
    UpdateWorkers();
    const double level = ToolLevel();
    if (!shownToolLevel.To(level)) return;

    toolText.SetText(FormatNumber(level));
    const auto next = SkillingManager::GetNextWorkerUnlockLevel(level);
    descriptionText.SetText("Skill: " + FormatNumber(SkillingManager::GetWorkersFromToolLevel(level)));
    nextWorkersText.SetActive(next.has_value());
    if (next) nextWorkersText.SetText("Next: " + FormatNumber(*next));
}

void SkillingSkillPane::UpdateWorkers() {
    constexpr double kFirst = SkillingManager::kFirstWorkerLevel;
    const double highest = PlayerManager::instance->GetHighestToolLevel();
    workerDetailsSection.SetActive(highest >= kFirst);
    // The product in float precision falls just short of 900, and rounding makes it exactly 900.
    // The locked section therefore shows from 900 to just under 1,000, and below 900 neither
    // section does.
    workerDetailsSectionLocked.SetActive(highest < kFirst && highest >= RoundToEven(kFirst * kWorkersPreviewShare));
    if (highest < kFirst) return;

    const int available = SkillingManager::GetAvailableWorkers();
    const int total = SkillingManager::GetTotalWorkers();
    if (shownWorkers.To(available, total)) workersText.SetText(FormatNumber(available) + "/" + FormatNumber(total));
}

bool SkillingSkillPane::OffersBulk(int amount) const {
    // The whole step has to fit: five levels below the maximum, the button for 10 is not offered
    // but the one for 1 still is.
    return ToolLevel() + amount <= GameManager::instance->maxToolLevel;
}

void SkillingSkillPane::UpdateUpgradeButton(const UpgradeButton& upgrade) {
    // Only the button for one gets here at the maximum, since OffersBulk has hidden the others.
    if (ToolLevel() >= GameManager::instance->maxToolLevel) {
        upgrade.button.SetInteractable(false);
        upgrade.costText.SetText("Maxed");
        return;
    }
    const double cost = Formulas::GetCostToUpgradeTool(ToolLevel(), upgrade.amount);
    upgrade.button.SetInteractable(cost <= PlayerManager::instance->GetItemCount(*ItemDatabase::instance->gold));
    upgrade.costText.SetText("x" + FormatNumber(cost));
}

void SkillingSkillPane::UpgradeTool(int amount) {
    // The button for one is shown without asking OffersBulk, so the limit has to be checked here
    // too.
    if (!OffersBulk(amount)) return;
    PlayerManager::instance->UpgradeTool(tool, amount);
    // Restarts the reveal, so the bulk buttons stay up through a run of purchases.
    ShowUpgradeButtons();
    // It rises from the tool, clear of the upgrade button that the next tap is for.
    FloatingText::Spawn(toolButton, "+" + SkillsList::GetName(skill) + " speed");
}

void SkillingSkillPane::ShowToolInformation() const {
    double reduction = Formulas::GetToolTimerReduction(ToolLevel());
    // The enchant is a percentage of the tool's own reduction: 20 seconds with a modifier of 10
    // becomes 22.
    reduction += reduction * (Enchant::GetActiveModifier(Enchant::Hastening) / 100);
    // Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
    const double shown = RoundToEven(reduction * 10) / 10;
    InformationPrompt::instance->ShowMessage(fmt::format(
        "Tools reduce the time required to gather or make items. The production time in this skill is currently "
        "reduced by: {} seconds.",
        reduction < 100 ? Formatter::FormatNumberLongWithDecimals(shown) : FormatNumber(shown)));
}

void SkillingSkillPane::ShowWorkersInformation() const {
    std::string message = fmt::format(
        "Workers are unlocked by leveling tools to certain levels. Workers can be assigned to specific item timers to "
        "increase yield. You currently have a total of {} workers. ",
        FormatNumber(SkillingManager::GetTotalWorkers()));
    // The total above spans the tools of all skills, but the next unlock is that of this pane's
    // tool alone. At the top of the ladder the sentence is left out.
    if (const auto next = SkillingManager::GetNextWorkerUnlockLevel(ToolLevel())) {
        message +=
            fmt::format("The next worker can be unlocked at tool level {} in this skill.\n\n", FormatNumber(*next));
    }
    ConfirmationPrompt::instance->ShowDecision(message + "Do you want to unassign all workers?",
                                               [] { PlayerManager::instance->ResetWorkers(); });
}

}  // namespace tarnwick
