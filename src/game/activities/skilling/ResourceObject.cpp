/*
 * Drives a node's production cycle and the taps that unlock, start, speed up and staff it. Update
 * first settles the node's state, then checks the auto-collector's unlock, then advances a running
 * cycle and hands a full one to TimerFinished; FixedUpdate starts the next cycle for a node that
 * runs by itself. Initialize must come first, and both updates stay idle until `initialized` is
 * set. SetTimeToComplete also refreshes rewardAmount, so the worker buttons call it after they
 * change the number of workers.
 */
#include "game/activities/skilling/ResourceObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "game/activities/skilling/AutoHarvestToggle.h"
#include "game/activities/skilling/SkillingManager.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/Talent.h"
#include "game/core/content/Tool.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/CardMenu.h"
#include "game/ui/feedback/LootFloatingText.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr double kShortestCycle = 1;
constexpr double kRushPause = 0.1;

}  // namespace

REGISTER_COMPONENT(ResourceObject);

ResourceObject::ResourceObject()
    : autoLootToggle(Widget<AutoHarvestToggle>()), lootFloatingText(Widget<LootFloatingText>()) {
    button.OnClick(this, &ResourceObject::HandleButton);
    infoButton.OnClick(this, &ResourceObject::ShowInfo);
    Widget<Button>("increaseWorkerButton").OnClick(this, &ResourceObject::IncreaseWorkers);
    Widget<Button>("decreaseWorkerButton").OnClick(this, &ResourceObject::DecreaseWorkers);
}

// Keeps pointers to both arguments, so they must outlive the node. The item has to be set before
// the levels and BuildView, which read it.
void ResourceObject::Initialize(const Item& product, const Tool& skillTool) {
    item = &product;
    tool = &skillTool;
    requiredLevel = item->GetRequiredLevel();
    levelToList = Item::GetRequiredLevel(item->itemTier - 1);
    BuildView();
    ObjectManager::instance->resourceObjects.push_back(this);
}

std::string ResourceObject::Key() const { return PlayerManager::ItemKey(item->itemId); }

bool ResourceObject::CanBeUnlockedIn(SkillsList::Skills skill) const {
    return item->skill == skill && !elementUnlocked && LevelReached() && IsListed();
}

bool ResourceObject::LevelReached() const { return PlayerManager::instance->GetLevel(item->skill) >= requiredLevel; }

bool ResourceObject::IsListed() const {
    return objectState != ObjectState::Hidden &&
           (!IsTemporary() || PlayerManager::instance->GetTemporaryElement(*item) > 0);
}

bool ResourceObject::RunsByItself() const {
    return autoLootToggle.isOn && autoUnlocked && elementUnlocked && !IsTemporary();
}

// --- The cycle ---

void ResourceObject::FixedUpdate() {
    // StartTimer turns down a node that is short of inputs, so it is asked again every tick and
    // the node resumes once they arrive.
    if (initialized && !timerActive && RunsByItself()) StartTimer(false);
}

void ResourceObject::Update() {
    if (!initialized) return;
    // The state comes first: CheckAutoUnlock reads it, and a node that is not open loses its
    // running cycle here.
    UpdateObjectState();
    CheckAutoUnlock();
    if (!timerActive) {
        activeTime = 0;
        return;
    }

    // Recomputed while the cycle runs, so a better tool or another worker counts at once.
    SetTimeToComplete();
    activeTime = std::max(activeTime + Time::Delta(), 0.0);
    if (activeTime < timeToComplete) return;
    if (TimerFinished({})) RollEventCurrency();
}

void ResourceObject::UpdateObjectState() {
    PlayerManager& manager = *PlayerManager::instance;
    const double level = manager.GetLevel(item->skill);
    if (level < requiredLevel) {
        // With levelToList at 10 and requiredLevel at 20, level 8 is hidden and level 12 is
        // locked.
        objectState = level < levelToList ? ObjectState::Hidden : ObjectState::Locked;
    } else if (!elementUnlocked) {
        objectState = ObjectState::ReadyToUnlock;
    } else {
        // Ready on one batch of inputs. A cycle starts only on a batch for each worker as well, and the counters show
        // in red what the workers lack.
        objectState = manager.HasRequiredItems(*item, false) ? ObjectState::Ready : ObjectState::MissingItems;
    }
    object.SetScale(IsListed() ? 1 : 0);
    // Relies on the order of ObjectState: the states before MissingItems are not open yet, so they
    // may keep neither a cycle nor workers.
    if (objectState >= ObjectState::MissingItems) return;

    timerActive = false;
    if (const int workers = manager.GetWorkers(*item); workers > 0) {
        manager.RemoveWorkers(*item, workers);
        SetTimeToComplete();
    }
}

void ResourceObject::SetTimeToComplete() {
    PlayerManager& manager = *PlayerManager::instance;
    // The enchant and the talent each add a share of what the tool alone takes off.
    const double toolReduction = Formulas::GetToolTimerReduction(manager.GetToolLevel(*tool));
    // With a tool reduction of 4, a modifier of 0.25 and a talent bonus of 0.4 it is 5.4, so an
    // item of 20 seconds takes 14.6.
    timerReduction = toolReduction + toolReduction * manager.timerReductionModifier +
                     manager.GetTalentBonus(Talent::ToolSpeed, toolReduction);
    timeToComplete = std::max(item->GetTimer() - timerReduction, kShortestCycle);
    SetRewardAmount();
}

void ResourceObject::SetRewardAmount() {
    const int workers = PlayerManager::instance->GetWorkers(*item);
    // The hero counts as one batch beside the workers, so three workers make 4.
    rewardAmount = IsTemporary() ? 1 : SaturatingAdd(std::max(workers, 0), 1);
}

void ResourceObject::StartTimer(bool playSound) {
    const PlayerManager& manager = *PlayerManager::instance;
    if (timerActive || !LevelReached() || (IsTemporary() && manager.GetTemporaryElement(*item) <= 0)) return;
    if (!manager.HasRequiredItems(*item, rewardAmount, false)) return;

    // SaveEndTime stores timeToComplete less activeTime, so the duration must be fresh by then.
    SetTimeToComplete();
    SaveEndTime();
    timerActive = true;
    if (playSound) SoundManager::instance->PlayStartTimerSound();
}

void ResourceObject::SaveEndTime() const { PlayerManager::instance->AddItemTimer(*item, timeToComplete - activeTime); }

void ResourceObject::ResetObject() {
    timerActive = false;
    activeTime = 0;
    SetTimeToComplete();
}

// --- Taps ---

void ResourceObject::HandleButton() {
    PlayerManager& manager = *PlayerManager::instance;
    // The level is not tested here, since RefreshObjectState only lets the button be tapped when
    // the node is ready or can be unlocked.
    if (!elementUnlocked) {
        if (manager.player.introductionFinished) CardMenu::instance->ShowUnlockedItemCard(*item);
        SoundManager::instance->PlayUnlockNewItemJingle();
        manager.UnlockSkillElement(Key());
        elementUnlocked = true;
    } else if (!timerActive) {
        StartTimer(true);
    } else {
        Rush(SaturateToInt(manager.GetTalentRank(Talent::NodeRush)));
    }
}

void ResourceObject::Rush(int seconds) {
    // Rank 0 gives no rush. The pause limits rushes to about ten a second, and a cycle pushed past
    // its end finishes in the next Update.
    if (seconds <= 0 || Time::Now() < nextRushTime) return;
    nextRushTime = Time::Now() + kRushPause;
    activeTime += seconds;
    SaveEndTime();
}

void ResourceObject::IncreaseWorkers() {
    if (SkillingManager::GetAvailableWorkers() <= 0) return;
    PlayerManager::instance->AddWorkers(*item, 1);
    SetTimeToComplete();
    SoundManager::instance->PlayButtonSoundIfNotPlaying();
}

void ResourceObject::DecreaseWorkers() {
    if (PlayerManager::instance->GetWorkers(*item) < 1) return;
    PlayerManager::instance->RemoveWorkers(*item, 1);
    SetTimeToComplete();
    SoundManager::instance->PlayButtonSoundIfNotPlaying();
}

// --- The auto-collector ---

void ResourceObject::CheckAutoUnlock() {
    PlayerManager& manager = *PlayerManager::instance;
    if (autoUnlocked || objectState < ObjectState::ReadyToUnlock) return;
    if (manager.GetToolLevel(*tool) < Formulas::GetToolLevelToUnlockAuto(requiredLevel)) return;

    manager.UnlockAuto(Key());
    autoUnlocked = true;
    // In the introduction the player is taught to switch it on.
    if (!manager.player.introductionFinished) return;
    // RunsByItself reads isOn and SetAutos tells PlayerManager, so the two are set together.
    autoLootToggle.isOn = true;
    manager.SetAutos(Key(), true);
}

bool ResourceObject::AutoToggleUsable() const {
    // During the introduction a locked toggle ignores taps altogether, instead of explaining
    // itself.
    return autoUnlocked || PlayerManager::instance->player.introductionFinished;
}

void ResourceObject::ExplainLockedAuto() {
    InformationPrompt::instance->ShowMessage(
        fmt::format("This auto-collector is unlocked at {} level {}.", tool->name,
                    NumberText(Formulas::GetToolLevelToUnlockAuto(requiredLevel))));
}

}  // namespace tarnwick
