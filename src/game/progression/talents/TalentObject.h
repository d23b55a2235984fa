#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Talent;

// One talent's tile. Its colour says whether it is open, begun, complete or locked.
class TalentObject : public Component {
public:
    void SetTalent(const Talent& value);

private:
    void Awake() override { Widget<Button>().OnClick(this, &TalentObject::ShowPurchaseMenu); }
    void UpdateView() override;
    void ShowPurchaseMenu();

    Image& talentImage = Widget<Image>("talentImage");
    Object& costGroup = Widget<Object>("costGroup");
    Text& costText = Widget<Text>("costText");
    Text& rankText = Widget<Text>("rankText");
    Object& statusText = Widget<Object>("statusText");

    const Talent* talent = nullptr;
    Changed<int, int, bool, bool> shown;
};

}  // namespace tarnwick
