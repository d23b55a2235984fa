/*
 * Extends the unlockable stage card with an auto-tapper, whose state is read from PlayerManager by
 * stage id at each view update. The toggle becomes usable once the introduction is finished.
 */
#include "game/activities/combat/UnlockableStageObject.h"
#include "game/activities/skilling/AutoHarvestToggle.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/store/PurchaseMenu.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

// The card of an endless stage, with its auto-tapper.
class SlayerStageObject : public UnlockableStageObject {
    bool AutoToggleUsable() const override { return PlayerManager::instance->player.introductionFinished; }
    // Opens the purchase menu for this card's own stage in place of a plain message.
    void ExplainLockedAuto() override {
        PurchaseMenu::instance->ShowAutoPurchase(stage);
        SoundManager::instance->PlayButtonSound();
    }

    void UpdateView() override {
        UnlockableStageObject::UpdateView();
        const PlayerManager& hero = *PlayerManager::instance;
        autoUnlocked = hero.StageAutoUnlocked(stage.stageId);
        // Overwrites the toggle with the player's stored state, so a change made to isOn alone
        // would last just until the next update.
        autoLootToggle.isOn = hero.StageAutoActive(stage.stageId);
    }

    AutoHarvestToggle& autoLootToggle = Widget<AutoHarvestToggle>();
};

REGISTER_COMPONENT(SlayerStageObject);

}  // namespace tarnwick
