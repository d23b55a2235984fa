#pragma once

#include "engine/widgets/Widgets.h"
#include "game/core/content/Item.h"

namespace tarnwick {

// One slot of the Hero screen. It holds nothing itself: it shows what the record has in that slot, or a placeholder.
class EquipmentSlot : public Component {
public:
    // Takes off the piece, or dismisses the pet, asking first when that would cost an enchant.
    static void UnequipItem(Item::SlotType slot);

    Image& image = Widget<Image>("image");
    const Item::SlotType slotType = ReadSlotType();
    const Sprite placeholderSprite = image.GetSprite();
    const Color placeholderColor = image.GetColor();
    // A filled slot takes the colour of what it holds, as its tile in the lists does, so that it never looks empty.
    const Color emptyBackground = object.Background();

private:
    Item::SlotType ReadSlotType() const;
    void Awake() override;
    void UpdateView() override;
    void UpdateEnchantButton();
    void ShowFilled(bool filled, Color colour);
    void HandleButton();
    void HandleEnchantButton();

    Button& enchantButton = Widget<Button>("enchantButton");
    Image& enchantImage = Widget<Image>("enchantImage");
    Object& enchantOffer = Widget<Object>("enchantOffer");
};

}  // namespace tarnwick
