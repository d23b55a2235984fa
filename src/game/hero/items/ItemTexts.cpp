/*
 * Writes the texts for an item: the caption for using it, and the description with its tier,
 * healing and stats. GetDescription puts the parts together in a fixed order, and a part that does
 * not apply adds nothing. The healing and stat lines begin with a line break, so they can be
 * appended whatever came before.
 */
#include <fmt/core.h>

#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {
namespace {

// Indexed by the consumption type and by the slot.
constexpr std::string_view kCaptions[] = {"Use", "Eat", "Drink", "Equip", "Activate", "Open", "Open All"};
// Read behind the style check in GetDescription, so a slot type whose value lies beyond this table
// must have no style.
constexpr std::string_view kSlotWords[] = {"",       "Melee weapon\n", "body",           "greaves", "Range weapon\n",
                                           "gloves", "boots",          "Magic weapon\n", "helmet",  "amulet"};

// The pointer to a getter lets one loop read the same stat from the item and from the worn piece.
// ofStyle puts the combat style in front of the name.
struct StatLine {
    int (Item::*statistic)() const;
    std::string_view name;
    bool ofStyle;
};

constexpr StatLine kStatLines[] = {{&Item::GetAttackStat, "attack", true},
                                   {&Item::GetAccuracyStat, "accuracy", true},
                                   {&Item::GetCriticalChanceStat, "crit chance", false},
                                   {&Item::GetDefenceStat, "defence", false}};

std::string HealingLine(int amount, std::string_view what) {
    // Goes through GetHealing as EatItem does, so the text includes the talent bonus that eating
    // gives.
    return amount > 0 ? fmt::format("\n{} {}", Formulas::GetStatColoredText(Item::GetHealing(amount)), what) : "";
}

// Each with its difference to the piece now worn in that slot.
std::string StatLines(const Item& item) {
    const Item* worn = PlayerManager::instance->GetItemInSlot(item.slotType);
    const CombatStyles::Styles style = Item::GetSlotStyle(item.slotType);
    const std::string styleWord =
        style == CombatStyles::Styles::None ? "" : fmt::format("{} ", CombatStyles::kNames[static_cast<int>(style)]);
    std::string text;
    for (const StatLine& line : kStatLines) {
        const int value = (item.*line.statistic)();
        // A stat of 0 is left out, even where the worn piece has some of it.
        if (value <= 0) continue;
        // A value of 12 against a worn 9 gives 3; with an empty slot it gives the full 12.
        const int difference = value - (worn ? (worn->*line.statistic)() : 0);
        text += fmt::format("\n{} ({}) {}{}", value, Formulas::GetStatColoredText(difference),
                            line.ofStyle ? styleWord : "", line.name);
    }
    return text;
}

}  // namespace

std::string Item::GetConsumptionString() const {
    const PlayerManager& manager = *PlayerManager::instance;
    if (manager.inCombat) return "In Combat";
    // Any active weather counts, not just this item's own. That matches ActivateItem, which clears
    // whatever is active.
    if (itemType == ItemType::WeatherEffect && !manager.player.activeWeather.empty()) return "Deactivate";
    return std::string(kCaptions[static_cast<int>(consumptionType)]);
}

std::string Item::GetDescription() const {
    std::string text;
    if (GetSlotStyle(slotType) != CombatStyles::Styles::None)
        text = fmt::format("Tier {} {}\n", itemTier, kSlotWords[static_cast<int>(slotType)]);
    if (!description.empty()) text += description + "\n";
    if (consumable)
        text += HealingLine(healthRestoreAmount, "health") + HealingLine(healthOverhealAmount, "temporary health");
    text += StatLines(*this);
    // The amount that the drink gives to every skill, not a sum shared between them.
    if (itemType == ItemType::XpGranter) text += "\nAmount: " + Formatter::FormatNumber(GetGrantAmount());
    return text;
}

}  // namespace tarnwick
