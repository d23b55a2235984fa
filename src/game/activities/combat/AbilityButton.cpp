#include "game/activities/combat/AbilityButton.h"

#include "game/core/content/Enchant.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"

namespace tarnwick {

REGISTER_COMPONENT(AbilityButton);

Item::SlotType AbilityButton::WeaponSlot(std::string_view styleName) {
    const StyleFields* fields = FieldsOf(CombatStyles::FromName(styleName));
    return fields ? fields->weaponSlot : Item::SlotType::None;
}

void AbilityButton::Initialize() {
    const PlayerManager& hero = *PlayerManager::instance;
    enchant = hero.GetAppliedEnchant(slotType);
    object.SetScale(enchant ? 1 : 0);
    if (!enchant) return;
    image.SetSprite(enchant->enchantSprite);
    abilityUses = hero.GetTalentRank(Talent::ExtraAbilityUse) > 0 ? 2 : 1;
    SetFillAmount(0);
}

void AbilityButton::SetFillAmount(float share, std::string_view text) {
    fill = share;
    overlay.SetFillAmount(share);
    informationText.SetText(text);
}

void AbilityButton::Update() {
    if (!enchant) return;
    SetFillAmount(abilityUses > 0 ? 0 : 1);
    UpdateInteractable();
}

void AbilityButton::UseAbility() {
    --abilityUses;
    UpdateInteractable();
}

}  // namespace tarnwick
