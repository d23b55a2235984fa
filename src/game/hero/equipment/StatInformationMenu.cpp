/*
 * Shows the hero's stats as text in a window of their own. ShowMenu writes all the texts before
 * the window becomes visible, and they then stand as they were at that moment. The three combat
 * styles share one layout, built by StyleLines.
 */
#include "game/hero/equipment/StatInformationMenu.h"

#include <fmt/core.h>

#include <cmath>

#include "base/DateTime.h"
#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

std::string Stat(double value, std::string_view unit = "") { return Formulas::GetStatColoredText(value, "", unit); }

std::string StyleLines(std::string_view title, CombatStyles::Styles style, const char* damageTalent) {
    const PlayerManager& manager = *PlayerManager::instance;
    const double attack = manager.GetAttack(style);
    const double accuracy = manager.GetAccuracy(style);
    // The fraction is dropped before the talent bonus is worked out: attack 75 and accuracy 50
    // average 62.5, which becomes 62, and a bonus of 6 on that shows 68.
    const double meanHit = std::trunc((attack + accuracy) / 2);
    return fmt::format("{}\n\tDamage: {}\n\tAttack: {}\n\tAccuracy: {}", title,
                       Stat(meanHit + manager.GetTalentBonus(damageTalent, meanHit)), Stat(attack), Stat(accuracy));
}

}  // namespace

REGISTER_COMPONENT(StatInformationMenu);

void StatInformationMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, [this] {
        object.SetActive(false);
        SoundManager::instance->PlayMenuCloseSound();
    });
}

void StatInformationMenu::ShowMenu() {
    UpdateStatInfoText();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void StatInformationMenu::UpdateStatInfoText() {
    using enum CombatStyles::Styles;
    const PlayerManager& manager = *PlayerManager::instance;
    const Player& player = manager.player;
    // The offline timer is turned from seconds into hours, and the boost from a fraction into a
    // percentage: 7200 becomes 2 hours, and 0.25 becomes 25%.
    Widget<Text>("boostStats")
        .SetText(fmt::format("Offline Time: {}\nPearl Boost: {}",
                             Stat(manager.GetOfflineTimer() / DateTime::kSecondsPerHour, " Hours"),
                             Stat(RoundToEven(PrestigeManager::GetPearlBoost() * 100), "%")));
    // The style and the talent have to match in these calls, since the talent raises the damage
    // line and leaves attack and accuracy as they are.
    Widget<Text>("meleeStats").SetText(StyleLines("Melee:", Melee, Talent::MeleeDamage));
    Widget<Text>("rangeStats").SetText(StyleLines("Range:", Range, Talent::RangeDamage));
    Widget<Text>("magicStats").SetText(StyleLines("Magic:", Magic, Talent::MagicDamage));
    // Defence and critical chance are shown as percentages just as the record holds them, without
    // the factor of 100 that the pearl boost needs.
    Widget<Text>("bodyStats")
        .SetText(fmt::format("Defence: {}\nCritical chance: {}\nHitpoints: {}", Stat(player.defence, "%"),
                             Stat(player.criticalChance, "%"), Stat(player.maxHp)));
}

}  // namespace tarnwick
