/*
 * Adds up three timed movements into one offset and tint, worked out afresh at each view update.
 * Enter, Lunge and Flinch only set start times, so they can overlap, and calling one again
 * restarts it.
 */
#include "game/activities/combat/FigureMotion.h"

#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {
namespace {

constexpr float kEntryDistance = 90;
constexpr float kRecoil = 12;
constexpr Color kHitTint{1, 0.55f, 0.55f, 1};

}  // namespace

REGISTER_COMPONENT(FigureMotion);

float FigureMotion::Move::Progress() const { return Clamp01(static_cast<float>((Time::Now() - startTime) / duration)); }

void FigureMotion::Enter() { entry.startTime = Time::Now(); }

void FigureMotion::Lunge(float reach) {
    lunge.startTime = Time::Now();
    lungeReach = reach;
}

void FigureMotion::Flinch() { flinch.startTime = Time::Now(); }

void FigureMotion::UpdateView() {
    const float away = 1 - entry.Progress();
    const float reeling = 1 - flinch.Progress();
    const float swing = std::sin(lunge.Progress() * std::numbers::pi_v<float>);
    // The squared sine eases the lunge out and back, with full reach at half time. The entry slows
    // as it arrives: halfway through, 90 * 0.25 = 22.5 units remain.
    const float forward = lungeReach * swing * swing - kRecoil * reeling - kEntryDistance * away * away;
    object.SetOffset(home + Vec2{forward * facing, 0});
    object.SetTint(Lerp(Color::White(), kHitTint, reeling).WithAlpha(1 - away));
}

}  // namespace tarnwick
