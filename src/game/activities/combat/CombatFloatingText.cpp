#include "game/activities/combat/CombatFloatingText.h"

#include "engine/scene/Runtime.h"
#include "game/core/content/Item.h"

namespace tarnwick {
namespace {

constexpr double kFadeDuration = 1;
constexpr float kCritScale = 2;

}  // namespace

REGISTER_COMPONENT(CombatFloatingText);

void CombatFloatingText::PlayAnimation(std::string_view message, const Item* item, Vec2 from, Vec2 to, Color textColor,
                                       bool crit) {
    fadeStartTime = playedAt = Time::Now();
    fadeDuration = kFadeDuration;
    initialPosition = from;
    finalPosition = to;
    text.SetText(message);
    text.SetColor(textColor);
    image.SetSprite(item ? item->sprite : healthSprite);
    image.SetColor(item ? item->color : healthColor);
    object.SetScale(crit ? kCritScale : 1);
    object.SetActive(true);
    Update();
}

void CombatFloatingText::Hurry(double seconds) {
    const double now = Time::Now();
    if (!InUse() || fadeStartTime + fadeDuration - now <= seconds) return;
    // The same point of the way from now on, and the end that much sooner.
    const double done = (now - fadeStartTime) / fadeDuration;
    fadeDuration = seconds / (1 - done);
    fadeStartTime = now - done * fadeDuration;
}

void CombatFloatingText::Update() {
    const auto t = static_cast<float>((Time::Now() - fadeStartTime) / fadeDuration);
    if (t >= 1) return object.SetActive(false);
    object.SetOffset(Lerp(initialPosition, finalPosition, t));
    // Slowly at first, so that the number can be read against a bright sky. It keeps its colour as it goes: a number
    // that darkened on its way out would turn a muddy grey over the sky.
    object.SetOpacity(1 - t * t * t);
}

}  // namespace tarnwick
