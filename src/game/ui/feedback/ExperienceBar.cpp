/*
 * Fills the bar and its text from a skill's experience in one of two modes, picked by a player
 * setting: progress to the next level, or progress back to the highest level reached. UpdateView
 * polls the values and redraws only when one of them has changed. The second mode falls back to
 * the first once the experience for the highest level is regained.
 */
#include "game/ui/feedback/ExperienceBar.h"

#include <fmt/core.h>

#include "game/core/AppSettings.h"
#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {

REGISTER_COMPONENT(ExperienceBar);

void ExperienceBar::SetSkill(SkillsList::Skills value) {
    skill = value;
    SetColor(Lerp(SkillsList::GetColor(skill), Color::White(), 0.15f));
    // The new skill may have the same experience and level as the old one, and its text would then
    // not be drawn.
    shown.Forget();
}

void ExperienceBar::UpdateView() {
    const PlayerManager& manager = *PlayerManager::instance;
    // The large-number setting is compared too, because it changes what FormatNumber returns.
    if (!shown.To(manager.GetExp(skill), manager.GetLevel(skill), AppSettings::experienceBarEnabled,
                  AppSettings::largeNumberDisplayEnabled)) {
        return;
    }
    AppSettings::experienceBarEnabled ? UpdateHighest() : UpdateCurrent();
}

void ExperienceBar::UpdateHighest() {
    const double best = PlayerManager::instance->GetHighestSkillLevelReached(skill);
    const double experience = PlayerManager::instance->GetExp(skill);
    const double required = Formulas::GetXpRequiredForSkillLevel(best);
    if (experience >= required) return UpdateCurrent();

    slider.SetValue(static_cast<float>(experience / required));
    informationText.SetText(fmt::format("{} XP to {} {}", Formatter::FormatNumber(required - experience),
                                        Formatter::FormatNumber(best), SkillsList::GetName(skill)));
}

void ExperienceBar::UpdateCurrent() {
    const double level = PlayerManager::instance->GetLevel(skill);
    if (level >= GameManager::instance->maxSkillLevel) {
        slider.SetValue(1);
        informationText.SetText("(MAX)");
        return;
    }
    const double next = Formulas::GetXpRequiredForSkillLevel(level + 1);
    const double missing = next - PlayerManager::instance->GetExp(skill);
    // If the two levels need 100 and 200 experience and the player has 150, 50 of 100 are missing
    // and the bar stands at 0.5.
    slider.SetValue(static_cast<float>(1 - missing / (next - Formulas::GetXpRequiredForSkillLevel(level))));
    informationText.SetText(Formatter::FormatNumber(missing));
}

}  // namespace tarnwick
