/*
 * Carries one weapon slot's ability through a fight. Initialize binds the enchant and its uses, a
 * tap spends a use and fires it, and Update follows the enchant's active flag and start time to
 * draw the countdown. The fill is state as well as display, since the button accepts taps only
 * while uses remain and the fill is 0.
 */
#include "game/activities/combat/AbilityButton.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/activities/combat/CombatManager.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Talent.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/enchants/WeaponEnchant.h"

namespace tarnwick {

REGISTER_COMPONENT(AbilityButton);

Item::SlotType AbilityButton::WeaponSlot(std::string_view styleName) {
    const StyleFields* fields = FieldsOf(CombatStyles::FromName(styleName));
    return fields ? fields->weaponSlot : Item::SlotType::None;
}

void AbilityButton::Initialize() {
    const PlayerManager& hero = *PlayerManager::instance;
    ability = ObjectManager::instance->GetWeaponEnchant(hero.GetAppliedEnchant(slotType));
    object.SetScale(ability ? 1 : 0);
    if (!ability) return;
    image.SetSprite(ability->enchant.enchantSprite);
    image.SetColor(ability->enchant.color);
    abilityUses = hero.GetTalentRank(Talent::ExtraAbilityUse) > 0 ? 2 : 1;
    SetFillAmount(0);
}

void AbilityButton::SetFillAmount(float share, std::string_view text) {
    fill = share;
    overlay.SetFillAmount(share);
    informationText.SetText(text);
}

void AbilityButton::Update() {
    if (!ability) return;
    pulse.pulsate = ability->abilityActive;
    if (!ability->abilityActive) {
        // A full overlay marks a button with no uses left.
        SetFillAmount(abilityUses > 0 ? 0 : 1);
    } else if (ability->activeTime > 0) {
        // An activeTime of 0 never gets here, which spares CountDown a division by zero.
        CountDown();
    }
    UpdateInteractable();
}

void AbilityButton::CountDown() {
    const auto elapsed = static_cast<float>(Time::Now() - ability->activeStartTime);
    const float share = Clamp01(elapsed / ability->activeTime);
    // With an activeTime of 8 and 2 seconds gone, share is 0.25 and the text reads 6.0.
    SetFillAmount(share, fmt::format("{:.1f}", ability->activeTime * (1 - share)));
    if (share == 1) ability->abilityActive = false;
}

void AbilityButton::UseAbility() {
    --abilityUses;
    UpdateInteractable();
    ability->FireAbility(CombatManager::instance->playerStyle);
}

}  // namespace tarnwick
