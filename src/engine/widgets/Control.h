#pragma once

#include "engine/scene/Object.h"

namespace tarnwick {

// A widget that answers to a finger.
class Control : public Object {
public:
    // One that is not interactable is dimmed, and taps on it do nothing.
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const { return interactable; }

    void Configure(Attributes& attributes) override;

    // The finger went down on it, and later left it: by lifting, or by starting to scroll.
    virtual void Press(Vec2 /*position*/) {}
    virtual void Release() {}
    // Returns true to keep the finger's movement from scrolling what is around it.
    virtual bool Drag(Vec2 /*position*/) { return false; }
    // The finger lifted on it.
    virtual void Click() {}

protected:
    Color FeedbackTint() const override { return interactable ? Color::White() : disabledTint; }

private:
    bool interactable = true;
    Color disabledTint{0.55f, 0.53f, 0.6f, 1};
};

}  // namespace tarnwick
