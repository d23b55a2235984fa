/*
 * Picks the sheet frame that an image shows from elapsed game time and the current state of a
 * controller. Update advances the clock, tells the state's behaviours, switches state if NextState
 * names another, and then writes the frame's sprite. States are held as pointers into the
 * controller's own list, so that list has to stay in place while an animator uses it.
 */
#include "engine/widgets/Animator.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLibrary.h"

namespace tarnwick {

Animator::Animator() : controller(Engine::Current().library->FindAnimator(Setting<std::string>("controller"))) {
    if (!controller) object.Fail("the animator's controller is not defined");
    state = &controller->states.front();
    frame = state->firstFrame;
    if (sheet.Count() > 0) image.SetSprite(sheet[frame]);
}

void Animator::SetSheet(SpriteSheet value) {
    sheet = value;
    // The frame and the state's time carry on, so a new sheet takes over in the middle of the
    // animation.
    image.SetSprite(sheet[frame]);
}

void Animator::SetTrigger(std::string_view name) {
    const auto found = std::ranges::find(controller->states, name, &AnimatorState::trigger);
    // Only remembered here: a second trigger before the next Update replaces the first.
    if (found != controller->states.end()) triggered = &*found;
}

void Animator::SetFloat(std::string_view name, float value) { parameters[std::string(name)] = value; }

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::AddBehaviour(std::string_view stateName, std::unique_ptr<StateBehaviour> behaviour) {
    const auto found = std::ranges::find(controller->states, stateName, &AnimatorState::name);
    if (found == controller->states.end()) object.Fail("the animator has no state " + std::string(stateName));
    behaviours.emplace_back(&*found, std::move(behaviour));
}

// The constructor chooses the resting state silently, so its behaviours get their enter call here.
void Animator::Start() { Notify(&StateBehaviour::OnStateEnter); }

void Animator::Update() {
    stateTime += Time::Delta();
    Notify(&StateBehaviour::OnStateUpdate);
    if (const AnimatorState* next = NextState()) {
        // Has to come before the assignment, because Notify picks behaviours by the current state.
        Notify(&StateBehaviour::OnStateExit);
        state = next;
        stateTime = 0;
        Notify(&StateBehaviour::OnStateEnter);
    }

    const int count = state->lastFrame - state->firstFrame + 1;
    const int step = SaturateToInt((stateTime + (state->loop ? GetFloat("Offset") : 0)) * state->fps);
    // For frames 4 to 7 at 10 fps, 0.5 seconds make step 5: a looping state shows frame 5, any
    // other stays on 7.
    frame = state->firstFrame + (state->loop ? step % count : std::min(step, count - 1));
    image.SetSprite(sheet[frame]);
}

// Null when the state goes on.
const AnimatorState* Animator::NextState() {
    // Taken even when a flag wins below, so a trigger that is overruled is dropped and does not
    // wait.
    const AnimatorState* wanted = std::exchange(triggered, nullptr);
    for (const AnimatorState& each : controller->states) {
        // The first set flag in the controller's order wins, and its state is not entered again
        // while it is showing.
        if (!each.flag.empty() && GetFloat(each.flag) != 0) return &each == state ? nullptr : &each;
    }
    // This may be the current state, which then exits, enters and starts from time zero.
    if (wanted) return wanted;
    const AnimatorState* rest = &controller->states.front();
    // A state with a flag ends as soon as the flag is cleared; the others end after one Length, so
    // 4 frames at 10 fps last 0.4 seconds.
    return state != rest && (!state->flag.empty() || stateTime > state->Length()) ? rest : nullptr;
}

void Animator::Notify(Callback callback) {
    // Goes by index and asks for the size again on each pass, since a callback may add a behaviour
    // and so move the vector's storage.
    for (size_t i = 0; i < behaviours.size() && !Expired(); ++i) {
        if (behaviours[i].first == state) (*behaviours[i].second.*callback)(*this, *state);
    }
}

}  // namespace tarnwick
