/*
 * Declares the tile for one guild talent, which is given its talent once through SetTalent and
 * from then on redraws itself in UpdateView.
 */
#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct GuildTalent;

// One guild talent: its rank, and whether the next can be bought.
class GuildTalentObject : public Component {
public:
    void SetTalent(const GuildTalent& value);

private:
    void Awake() override { button.OnClick(this, &GuildTalentObject::ShowPurchaseMenu); }
    void UpdateView() override;
    void ShowPurchaseMenu();

    Button& button = Widget<Button>();
    Image& talentImage = Widget<Image>("icon");
    Object& cost = Widget<Object>("cost");
    Text& costText = Widget<Text>("costText");
    Text& rankText = Widget<Text>("rankText");
    Text& statusText = Widget<Text>("statusText");

    // Null until SetTalent. Not owned, so the talent passed in has to outlive this tile.
    const GuildTalent* talent = nullptr;
    // The rank, affordable and locked that UpdateView compares against before it redraws.
    Changed<int, bool, bool> shown;
};

}  // namespace tarnwick
