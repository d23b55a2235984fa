#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Widgets.h"
#include "game/activities/skilling/SkillElementObject.h"
#include "game/core/content/StageDatabase.h"

namespace tarnwick {

// The card of one stage: it offers the difficulties that the slayer level allows, and starts the fight.
class StageObject : public SkillElementObject {
public:
    StageObject();

    // Starts the fight without the health warning.
    virtual void LoadFight();
    void ResetDifficulty() { difficultyToggleList.front()->SetOn(true); }
    const EnemyGroup::DifficultyLevel& Difficulty() const { return stage.enemyGroup.difficulties[selectedDifficulty]; }
    std::string GetStageDescription() const;

    std::string Key() const override;
    bool CanBeUnlockedIn(SkillsList::Skills) const override { return false; }
    // Only an endless stage has an auto-tapper.
    bool AutoToggleUsable() const override { return false; }
    void ExplainLockedAuto() override {}

    // Named by the setting `stage`.
    const Stage& stage;
    int selectedDifficulty = 0;

protected:
    void Awake() override;
    void UpdateView() override;
    // False while a fight is under way, and, with a message, for a hero without health.
    static bool MayFight();

    Image& objectImage = Widget<Image>("objectImage");
    Text& objectTitle = Widget<Text>("objectTitle");
    Button& informationButton = Widget<Button>("infoButton");
    Button& startButton = Widget<Button>("startButton");
    const std::vector<Toggle*> difficultyToggleList = Widget<Object>("difficultyToggles").FindAll<Toggle>();

private:
    void LoadFightCheck();
    // Switching a toggle off leaves the difficulty as it is.
    void ChangeDifficulty(bool toggleOn, int value);
};

}  // namespace tarnwick
