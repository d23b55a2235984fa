#pragma once

#include "game/activities/skilling/SkillPane.h"

namespace tarnwick {

struct Tool;

// The pane of one of the eight skills that harvest or make items: its nodes, its tool and its workers.
class SkillingSkillPane : public SkillPane {
public:
    SkillingSkillPane();

    const Tool& tool;

private:
    void Awake() override;
    void UpdateView() override;
    void Purchase(int amount) override { UpgradeTool(amount); }
    bool OffersBulk(int amount) const override;
    void UpdateUpgradeButton(const UpgradeButton& upgrade) override;

    void SpawnResourceObjects();
    void UpgradeTool(int amount);
    void UpdateWorkers();
    void ShowToolInformation() const;
    void ShowWorkersInformation() const;
    double ToolLevel() const;

    Object& resourceObjectSpawnArea = Widget<Object>("resourceObjectSpawnArea");
    Button& workerDetailsSection = Widget<Button>("workersButton");
    Object& workerDetailsSectionLocked = Widget<Object>("workerDetailsSectionLocked");
    Text& descriptionText = Widget<Text>("descriptionText");
    // The tool level that earns this skill's next workers, while there is one.
    Text& nextWorkersText = Widget<Text>("nextWorkersText");
    Text& workersText = Widget<Text>("workersText");

    Changed<double> shownToolLevel;
    Changed<int, int> shownWorkers;
};

}  // namespace tarnwick
