/*
 * Polls the player's hit points and rewrites the slider and the text only when a shown value has
 * changed. Temporary and shield points are added into one extra amount, which appears in the text
 * but does not lengthen the bar.
 */
#include "game/ui/feedback/PlayerHealthbar.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {

REGISTER_COMPONENT(PlayerHealthbar);

void PlayerHealthbar::UpdateView() {
    const Player& player = PlayerManager::instance->player;
    const auto current = static_cast<float>(player.currentHp);
    const auto maximum = static_cast<float>(player.maxHp);
    const float extra = static_cast<float>(player.tempHp) + static_cast<float>(player.shieldHp);
    if (!shown.To(current, maximum, extra)) return;

    slider.SetRange(0, maximum);
    slider.SetValue(current);
    const std::string extraText = extra > 0 ? " (<color=#64FF64>" + NumberText(extra) + "</color>)" : "";
    // The percentage leaves the extra points out: 50 of 200 is 25%, whatever the shield.
    informationText.SetText(brief ? NumberText(current) + extraText
                                  : fmt::format("{}/{}{} ({}%)", NumberText(current), NumberText(maximum), extraText,
                                                Percent(current, maximum)));
}

}  // namespace tarnwick
