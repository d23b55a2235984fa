#pragma once

#include "engine/widgets/Widgets.h"

namespace tarnwick {

class SkillElementObject;

// The check box of a node's auto-collector or a stage's auto-tapper: the template "AutoToggle", anywhere inside the
// node or the card.
class AutoHarvestToggle : public Component {
public:
    enum class ToggleState { Locked, Unlocked, Off };

    bool isOn = false;
    Button& button = Widget<Button>();

private:
    void Awake() override;
    void UpdateView() override;
    ToggleState State() const;
    void ToggleAuto();

    Object& checkImage = Widget<Object>("checkImage");
    Object& buyImage = Widget<Object>("buyImage");
    SkillElementObject* element = nullptr;
};

}  // namespace tarnwick
