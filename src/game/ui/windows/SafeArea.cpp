#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {

// Keeps its object's children clear of notches and rounded corners.
class SafeArea : public Component {
    void Awake() override { Update(); }
    void Update() override { object.SetPadding(Screen::SafeInsets()); }
};

REGISTER_COMPONENT(SafeArea);

}  // namespace tarnwick
