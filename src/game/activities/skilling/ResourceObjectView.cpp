// How a node looks. It is read from the node's state every frame in which its pane is shown.

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/activities/skilling/AutoHarvestToggle.h"
#include "game/activities/skilling/RequiredItem.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/activities/skilling/SkillingManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Durations.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

constexpr float kUnlockPulse = 0.2f;
constexpr Color kExperienceColor = Color::Hex(0xe3dbcf);

// The skill's colour, toned toward the panels so that a list of rows stays calm.
Color RowColor(SkillsList::Skills skill) {
    return Lerp(SkillsList::GetColor(skill).BehindText(), NamedColor("panel"), 0.25f);
}

}  // namespace

void ResourceObject::BuildView() {
    object.SetId(item->name);
    // Stays invisible until UpdateObjectState has found that the node is listed.
    object.SetScale(0);
    workerObject.SetBackground(RowColor(item->skill));
    for (const Item::RequiredItem& input : item->requiredItems) {
        // Meant to run once for a node, since a second pass would add the counters again.
        requiredItems.push_back(&Instantiate<RequiredItem>("RequiredItem", requiredItemCounter));
        requiredItems.back()->SetInput(input);
    }
}

void ResourceObject::UpdateView() {
    // Icon, title and colours are redrawn only on a change of state, while the pulse and the
    // workers follow every view update.
    if (shownState.To(objectState)) RefreshObjectState();
    objectImage.SetScale(objectState == ObjectState::ReadyToUnlock ? 1 + kUnlockPulse * PingPong(Time::Now()) : 1);
    UpdateWorkers();
    // A node that is not open has no slider or counters to fill.
    if (objectState < ObjectState::MissingItems) return;

    UpdateTimer();
    UpdateRequiredItems();
    // Must stay behind the other updates, as it leaves the method when the yield is unchanged.
    // Experience is compared as well as the amount, since the text shows their product: 4 batches
    // of 5 read 20 XP, beside 3 workers.
    if (!shownAmount.To(rewardAmount, item->GetExperience())) return;
    const std::string experience = Formatter::FormatNumber(item->GetExperience() * rewardAmount) + " XP";
    amountText.SetText(fmt::format("{}\n{}", rewardAmount, Formulas::GetColoredText(experience, kExperienceColor)));
    workerAmountText.SetText(Formatter::FormatNumber(rewardAmount - 1));
}

void ResourceObject::RefreshObjectState() {
    // ReadyToUnlock is neither open nor locked: it keeps the closed icon but has the skill's
    // colour, full opacity and a live button. Both tests depend on the order of ObjectState.
    const bool open = objectState >= ObjectState::MissingItems;
    const bool locked = objectState <= ObjectState::Locked;
    if (open) {
        ShowItemIcon(objectImage, *item);
        objectTitle.SetText(item->name);
    } else {
        objectImage.SetSprite(lockedSprite);
        objectImage.SetColor(Color::White());
        objectTitle.SetText(locked ? "Requires level " + Formatter::FormatNumber(requiredLevel) : "Tap to unlock!");
    }
    button.SetBackground(locked ? InterfaceManager::uiDarkGray : RowColor(item->skill));
    objectTitle.SetOpacity(locked ? 0.6f : 1);
    objectImage.SetOpacity(locked ? 0.6f : 1);
    // MissingItems takes no taps, so a node in that state can be neither started nor rushed by
    // hand.
    button.SetInteractable(objectState == ObjectState::ReadyToUnlock || objectState == ObjectState::Ready);

    slider.SetActive(open);
    amountText.SetActive(open);
    requiredItemCounter.SetActive(open && !requiredItems.empty());
    autoLootToggle.object.SetActive(open && !IsTemporary());
    infoButton.SetActive(IsTemporary());
}

void ResourceObject::UpdateTimer() {
    if (!timerActive) {
        slider.SetValue(0);
        objectTimerText.SetText(objectState == ObjectState::Ready ? "Tap to Start!" : "Missing Resources");
        // The label has just replaced the clock. Without forgetting, a new cycle that begins on
        // the same second as the last one shown would leave this label standing.
        shownSeconds.Forget();
        return;
    }
    // The shortest cycle would only flicker, so it shows as a full green bar.
    const bool shortest = timeToComplete <= 1;
    slider.Fill().SetBackground(shortest ? InterfaceManager::uiGreen : InterfaceManager::uiYellow);
    // A cycle that is 5 seconds into 20 fills a quarter of the bar.
    slider.SetValue(shortest ? 1 : static_cast<float>(activeTime / timeToComplete));
    const int remaining = shortest ? 0 : SaturateToInt(timeToComplete - activeTime);
    if (shownSeconds.To(remaining)) objectTimerText.SetText(Durations::Clock(remaining));
}

void ResourceObject::UpdateRequiredItems() {
    // The need covers all batches: with three workers, an input of 2 asks for 8.
    for (RequiredItem* counter : requiredItems) counter->UpdateObject(rewardAmount);
}

void ResourceObject::UpdateWorkers() {
    const double toolLevel = PlayerManager::instance->GetToolLevel(*tool);
    // The worker controls hang on the tool's level, not on the skill's, and a temporary node does
    // not show them.
    workerObject.SetActive(!IsTemporary() && objectState >= ObjectState::MissingItems &&
                           toolLevel >= SkillingManager::GetLevelToUnlockWorkers(item->itemTier));
}

// RefreshObjectState shows the button that leads here on temporary nodes only, so the wording can
// speak of cape shards.
void ResourceObject::ShowInfo() const {
    InformationPrompt::instance->ShowMessage(fmt::format(
        "You found enough recipes to craft {} of this cape shard. Cape shards will continue crafting if you "
        "prestige.",
        PlayerManager::instance->GetTemporaryElement(*item)));
}

}  // namespace tarnwick
