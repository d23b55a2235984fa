#pragma once

#include "game/activities/combat/BattleArea.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/content/StageDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "play/Scenario.h"

namespace tarnwick {

// A hero with a sword and a staff, for whom every stage is open.
class Fight : public Scenario {
protected:
    // Both halves of the fade into or out of a fight.
    static constexpr double kFade = 2.1;
    // From an enemy's death until it is handed over.
    static constexpr double kDying = 1.6;

    Fight() {
        SetLevel(Skills::Slayer, 400);
        record.meleeWeapon = Id("Copper Sword");
        record.magicWeapon = Id("Staff");
        for (const Stage* stage : StageDatabase::instance->stageList) {
            record.unlockedElements.push_back(PlayerManager::StageKey(stage->stageId));
        }
    }

    static PlayerManager& Hero() { return *PlayerManager::instance; }
    static Enemy& Foe() { return *BattleArea::instance->activeMonster; }

    void OpenSlayerPane() { Tap("#previousSkillButton"); }
    void Enter(const std::string& stage) {
        Tap("#" + stage + "/startButton");
        Wait(kFade);
    }
    void StartFight(const std::string& stage) {
        Start();
        OpenSlayerPane();
        if (!Shows(stage)) Tap("Bosses");
        Enter(stage);
    }
    void Slay() {
        Foe().Die();
        Wait(kDying);
    }
    void Leave() {
        Tap("Leave");
        Tap("Yes");
        Wait(kFade);
    }
    std::vector<std::string> Heard() { return Phone().GetHost().TakePlayedClips(); }
};

}  // namespace tarnwick
