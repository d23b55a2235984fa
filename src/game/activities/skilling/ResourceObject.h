#pragma once

#include <vector>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/activities/skilling/SkillElementObject.h"
#include "game/core/content/Item.h"

namespace tarnwick {

class AutoHarvestToggle;
class LootFloatingText;
class RequiredItem;
struct Tool;

// A resource node: the row of a skill pane through which the hero harvests or makes one item, a cycle at a time.
class ResourceObject : public SkillElementObject {
public:
    enum class ObjectState { Hidden, Locked, ReadyToUnlock, MissingItems, Ready };

    ResourceObject();
    void Initialize(const Item& product, const Tool& skillTool);

    const Item& GetItem() const { return *item; }
    // Shown only while the player holds uses of it, each of which a cycle spends. The cape shards are such nodes.
    bool IsTemporary() const { return item->permanent; }
    // It could be running, or be unlocked, and is not.
    bool IsIdle() const { return !timerActive && objectState >= ObjectState::ReadyToUnlock && IsListed(); }

    // Cycles (ResourceObject.cpp)
    // Does nothing when the level or the inputs fall short, or a cycle runs.
    void StartTimer(bool playSound);
    // Drops the running cycle.
    void ResetObject();
    void RefreshObject() { SetTimeToComplete(); }
    double GetTimeToComplete() const { return timeToComplete; }

    // The time away (ResourceObjectYield.cpp)
    // Resumes the saved cycle, or grants what the node made meanwhile. The node does nothing until this has run once.
    void GetSavedTimer();

    std::string Key() const override;
    bool CanBeUnlockedIn(SkillsList::Skills skill) const override;
    bool AutoToggleUsable() const override;
    void ExplainLockedAuto() override;

    Button& button = Widget<Button>("button");
    Image& objectImage = Widget<Image>("objectImage");
    AutoHarvestToggle& autoLootToggle;

private:
    // What one completion stands for.
    struct Completion {
        double rewardMultiplier = 1;
        // In place of `rewardMultiplier` for experience and for items, with the boosters counted in; 0 without any.
        double awayXpMultiplier = 0;
        double awayItemsMultiplier = 0;
        bool resetTimers = true;
        bool awayRewards = false;
    };

    // Cycles
    void FixedUpdate() override;
    void Update() override;
    void UpdateObjectState();
    void SetTimeToComplete();
    void SetRewardAmount();
    void CheckAutoUnlock();
    bool RunsByItself() const;
    bool LevelReached() const;
    bool IsListed() const;
    void HandleButton();
    void Rush(int seconds);
    void SaveEndTime() const;
    void IncreaseWorkers();
    void DecreaseWorkers();

    // Rewards and the time away
    // False when the inputs were gone and nothing was made.
    bool TimerFinished(const Completion& completion);
    // Takes the inputs of that many cycles of `rewardAmount` batches, when all of them are held.
    bool TakeInputs(double cycles);
    // At most that many, as many as the inputs held pay for in whole.
    double CyclesPaidFor(double cycles) const;
    double ExperienceFor(const Completion& completion) const;
    double YieldFor(const Completion& completion);
    void UpdateAutoHarvestToggle();
    void GrantTimeAway();
    double AwayMultiplier(Item::ItemType boosterType, double timeAway, double cycles) const;
    static void RollEventCurrency();

    // Display (ResourceObjectView.cpp)
    void BuildView();
    void UpdateView() override;
    void RefreshObjectState();
    void UpdateTimer();
    void UpdateRequiredItems();
    void UpdateWorkers();
    void ShowInfo() const;

    Text& objectTitle = Widget<Text>("objectTitle");
    Text& objectTimerText = Widget<Text>("informationText");
    Text& amountText = Widget<Text>("amountText");
    Slider& slider = Widget<Slider>();
    Button& infoButton = Widget<Button>("infoButton");
    Object& requiredItemCounter = Widget<Object>("requiredItemCounter");
    Object& workerObject = Widget<Object>("workerObject");
    Text& workerAmountText = Widget<Text>("workerAmountText");
    LootFloatingText& lootFloatingText;
    const Sprite lockedSprite = objectImage.GetSprite();
    std::vector<RequiredItem*> requiredItems;
    Changed<ObjectState> shownState;
    Changed<int, double> shownAmount;
    Changed<int> shownSeconds;

    const Item* item = nullptr;
    const Tool* tool = nullptr;
    double requiredLevel = 0;
    double levelToList = 0;

    ObjectState objectState = ObjectState::Hidden;
    bool initialized = false;
    bool timerActive = false;
    // Seconds that the tool, the enchants and the talents take off the item's own time.
    double timerReduction = 0;
    double timeToComplete = 20;
    double activeTime = 0;
    int rewardAmount = 1;
    // In game time.
    double nextRushTime = 0;
};

}  // namespace tarnwick
