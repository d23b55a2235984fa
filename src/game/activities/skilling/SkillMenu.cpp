#include "game/activities/skilling/SkillMenu.h"

#include "game/activities/skilling/ResourceObject.h"
#include "game/activities/skilling/SkillPane.h"
#include "game/core/ObjectManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Gathering comes first, then each section of the making skills, so that inputs are started before what uses them.
int WaveOf(const Item& item) {
    return SkillsList::IsGathering(item.skill) ? 0 : item.itemSection > 0 ? item.itemSection : -1;
}

constexpr int kWaves = 3;

}  // namespace

REGISTER_COMPONENT(SkillMenu);

void SkillMenu::Awake() { Widget<Button>("startAllButton").OnClick(this, &SkillMenu::StartAllButton); }

void SkillMenu::ToggleMenu() {
    menuOpen = !menuOpen;
    // The lists end above the open panel, so that their last rows stay within reach.
    for (SkillPane* pane : SceneRoot().FindAll<SkillPane>()) pane->KeepBottomClear(menuOpen ? initialPosition.y : 0);
}

void SkillMenu::Update() {
    const Vec2 goal = menuOpen ? Vec2() : initialPosition;
    panel.SetOffset(MoveTowards(panel.Offset(), goal, speed * static_cast<float>(Time::Delta())));
    panel.SetScale(panel.Offset() == initialPosition ? 0 : 1);
}

Routine SkillMenu::StartAll() {
    if (!PlayerManager::instance->player.introductionFinished) co_return;
    for (int wave = 0; wave < kWaves; ++wave) {
        if (wave > 0) co_await EndOfFrame();
        for (ResourceObject* node : ObjectManager::instance->resourceObjects) {
            if (node->elementUnlocked && WaveOf(node->GetItem()) == wave) node->StartTimer(false);
        }
    }
    SoundManager::instance->PlayStartTimerSound();
}

}  // namespace tarnwick
