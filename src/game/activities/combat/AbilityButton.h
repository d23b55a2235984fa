#pragma once

#include <string_view>

#include "engine/widgets/Widgets.h"
#include "game/core/content/Item.h"
#include "game/ui/feedback/Pulsate.h"

namespace tarnwick {

class WeaponEnchant;

// Fires the ability of the enchant on one weapon slot, a limited number of times in each fight.
class AbilityButton : public Component {
public:
    // At the start of each fight. A slot without an enchant shows no button.
    void Initialize();
    // How much of a running ability is spent, from 0 to 1, and what is left of it in words.
    void SetFillAmount(float share, std::string_view text = "");

    const Item::SlotType slotType = WeaponSlot(Setting<std::string>("weapon"));

private:
    static Item::SlotType WeaponSlot(std::string_view styleName);
    void Awake() override { button.OnClick(this, &AbilityButton::UseAbility); }
    void Update() override;
    void CountDown();
    void UseAbility();
    void UpdateInteractable() { button.SetInteractable(abilityUses > 0 && fill == 0); }

    Button& button = Widget<Button>();
    Image& image = Widget<Image>("image");
    Pulsate& pulse = Widget<Pulsate>("image");
    Object& overlay = Widget<Object>("overlay");
    Text& informationText = Widget<Text>("informationText");

    // Null for a slot without an enchant.
    WeaponEnchant* ability = nullptr;
    int abilityUses = 0;
    float fill = 0;
};

}  // namespace tarnwick
