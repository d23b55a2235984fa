#pragma once

#include "base/Random.h"
#include "engine/widgets/Animator.h"

namespace tarnwick {

// Starts a looping state at a random point, so that figures side by side do not sway in step.
class StateRandomOffset : public StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorState& state) override {
        animator.SetFloat("Offset", Random::Range(0.f, state.Length()));
    }
};

}  // namespace tarnwick
