/*
 * Redraws the bar and its label when the guild's experience has changed.
 */
#include "game/social/guild/GuildExperienceBar.h"

#include <fmt/core.h>

#include "game/core/content/Formulas.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/feedback/Formatter.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildExperienceBar);

void GuildExperienceBar::UpdateView() {
    const int experience = GuildManager::instance->guild.guildXp;
    if (!shown.To(experience)) return;

    const int level = Formulas::GetGuildLevel(experience);
    const double next = Formulas::GetXpRequiredForGuildLevel(level + 1);
    // The bar starts at this level's own threshold, not at zero. With thresholds of 1000 and 1500,
    // an experience of 1200 fills 40% of it, while the label reads 1200/1500.
    slider.SetRange(static_cast<float>(Formulas::GetXpRequiredForGuildLevel(level)), static_cast<float>(next));
    slider.SetValue(static_cast<float>(experience));
    informationText.SetText(
        fmt::format("Level: {} ({}/{})", level, Formatter::FormatNumber(experience), Formatter::FormatNumber(next)));
}

}  // namespace tarnwick
