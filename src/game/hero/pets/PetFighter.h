#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

class Animator;
struct Pet;

// The summoned pet beside the hero in a fight. It attacks the enemy on a clock of its own.
class PetFighter : public Component {
public:
    PetFighter();

    // Its figure wears the applied skin.
    static void Spawn(const Pet& pet, Object& field);

private:
    void FixedUpdate() override;
    void StartAttack();

    Animator& controller;
    // In game time.
    double attackTime = 0;
};

}  // namespace tarnwick
