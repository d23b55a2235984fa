/*
 * Keeps one weapon button in step with the worn weapon, the style in use and its cooldown. A tap
 * that gets past the cooldown writes the style to CombatManager and to the player's data, then
 * redraws the weapon in the hero's hands. StageObject reads the stored style back to open the next
 * fight.
 */
#include "base/Numbers.h"
#include "engine/scene/Runtime.h"
#include "engine/widgets/Widgets.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/PlayerObject.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {

// Shows the weapon of one style, and switches to it in a fight. Each button has a cooldown of its own.
class StyleButton : public Component {
    static constexpr double cooldownTime = 2;

    void Awake() override { button.OnClick(this, &StyleButton::ChangeStyle); }

    void UpdateView() override {
        const Item* weapon = PlayerManager::instance->GetWeapon(style);
        // Both parts are needed: without a worn weapon the button stays in its resting colour even
        // if its style is the current one.
        const bool inUse = weapon && CombatManager::instance->playerStyle == style;
        button.SetInteractable(weapon != nullptr);
        button.SetBackground(inUse ? InterfaceManager::uiGreen : restingColor);
        icon.SetActive(weapon != nullptr);
        emptySlot.SetActive(!weapon);
        if (weapon) ShowItemIcon(icon, *weapon);
        // The overlay runs from full to empty: 0.5 seconds after a change it is at 1 - 0.5 / 2 =
        // 0.75. Once 2 seconds have passed the value would turn negative, hence the clamp.
        cooldownOverlay.SetFillAmount(
            Clamp01(static_cast<float>(1 - (Time::Now() - cooldownStartTime) / cooldownTime)));
    }

    void ChangeStyle() {
        // The button stays interactable during the cooldown, so early taps are dropped here.
        if (Time::Now() < cooldownStartTime + cooldownTime) return;
        cooldownStartTime = Time::Now();
        CombatManager::instance->playerStyle = style;
        PlayerManager::instance->player.lastUsedCombatStyle = static_cast<int>(style);
        // Needs a battle area with a hero in it, as neither pointer is checked.
        BattleArea::instance->playerObject->SpawnWeapon(style);
        SoundManager::instance->PlayButtonSound();
    }

    Button& button = Widget<Button>();
    Image& icon = Widget<Image>("icon");
    Object& emptySlot = Widget<Object>("emptySlot");
    Object& cooldownOverlay = Widget<Object>("cooldownOverlay");
    const CombatStyles::Styles style = CombatStyles::FromName(Setting<std::string>("weapon"));
    // Taken when the button is made, before UpdateView can paint it green.
    const Color restingColor = object.Background();

    // In game time; the first change of style may come at once.
    double cooldownStartTime = -cooldownTime;
};

REGISTER_COMPONENT(StyleButton);

}  // namespace tarnwick
