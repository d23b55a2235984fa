#pragma once

#include "engine/scene/Component.h"
#include "game/core/content/CombatStyles.h"

namespace tarnwick {

class Animator;
class FigureMotion;
class SpriteSkin;

// The hero's figure in a fight, in the player's look and with the weapon in use.
class PlayerObject : public Component {
public:
    // Takes up the weapon worn for that style; without one the hero is unarmed.
    void SpawnWeapon(CombatStyles::Styles style);
    void PlayWeaponAnimation(CombatStyles::Styles style);
    void PlayHurtAnimation();
    void PlayDeathAnimation();
    // Neither in the middle of a swing nor fallen.
    bool IsStanding() const;

private:
    void Awake() override;

    Animator* controller = nullptr;
    FigureMotion* motion = nullptr;
    SpriteSkin* weapon = nullptr;
};

}  // namespace tarnwick
