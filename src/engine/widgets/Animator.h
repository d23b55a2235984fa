#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"

namespace tarnwick {

class Animator;

struct AnimatorState {
    float Length() const { return static_cast<float>(lastFrame - firstFrame + 1) / fps; }

    std::string name;
    // A trigger plays the state once; a flag holds it for as long as the flag is set.
    std::string trigger;
    std::string flag;
    int firstFrame = 0;
    int lastFrame = 0;
    float fps = 10;
    bool loop = false;
};

// An <Animator> of the scene files. Its first state is the resting one.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;
};

// Code that runs with one state of one animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorState&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorState&) {}
    virtual void OnStateExit(Animator&, const AnimatorState&) {}
};

// Steps its Image through the frames of a sheet, on game time, writing the frame anew in every Update:
// <Image component="Animator" controller="Monster" sheet="Monsters/GreenSlime"/>
class Animator : public Component {
public:
    Animator();

    void SetSheet(SpriteSheet value);
    // A trigger takes effect at the next Update, unless a flag's state is showing. Unknown names do nothing.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
    // The parameter "Offset" moves a looping state on by that many seconds.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void AddBehaviour(std::string_view stateName, std::unique_ptr<StateBehaviour> behaviour);

    const std::string& ControllerName() const { return controller->name; }
    const AnimatorState& State() const { return *state; }
    int Frame() const { return frame; }

private:
    using Callback = void (StateBehaviour::*)(Animator&, const AnimatorState&);

    void Start() override;
    void Update() override;
    const AnimatorState* NextState();
    void Notify(Callback callback);

    Image& image = Widget<Image>();
    SpriteSheet sheet = Setting<SpriteSheet>("sheet");
    const AnimatorController* controller;
    const AnimatorState* state;
    const AnimatorState* triggered = nullptr;
    double stateTime = 0;
    int frame = 0;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<std::pair<const AnimatorState*, std::unique_ptr<StateBehaviour>>> behaviours;
};

}  // namespace tarnwick
