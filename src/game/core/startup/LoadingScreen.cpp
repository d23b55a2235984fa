/*
 * Drives the overlay from a single number: SetProgress stores it, moves the slider and then shows
 * the overlay, hides it or schedules the hiding. ShowScreen ties visibility to the time scale, so
 * the overlay should be switched only through it. The delayed hiding in WaitForFrames looks at the
 * stored number again before it acts.
 */
#include "game/core/startup/LoadingScreen.h"

#include "base/Random.h"
#include "engine/scene/Runtime.h"
#include "game/core/Platform.h"
#include "game/core/content/ContentFile.h"
#include "game/core/content/ItemDatabase.h"

namespace tarnwick {
namespace {

constexpr int kSettlingFrames = 3;

}  // namespace

REGISTER_COMPONENT(LoadingScreen);

LoadingScreen::LoadingScreen() {
    const ContentFiles file(ContentPath("Tips.toml"));
    tips = file.Roots().front().Texts("tips");
    // GetRandomTip picks from this list and needs at least one entry.
    if (tips.empty()) file.Roots().front().Fail("there must be at least one tip");
}

void LoadingScreen::SetProgress(int progress, std::string_view message, bool randomize) {
    loadProgress = progress;
    progressSlider.SetValue(static_cast<float>(progress));
    loadingText.SetText(message);
    if (progress == kHideSoon) {
        // The overlay stays up, with game time stopped, until the routine ends. If it is already
        // hidden there is nothing to wait for.
        if (object.IsActive()) StartRoutine(WaitForFrames(kSettlingFrames));
        return;
    }
    if (randomize) RandomizeScreen();
    ShowScreen(progress != kHideNow);
}

void LoadingScreen::Awake() {
    progressSlider.SetRange(0, kFull);
    versionText.SetText(std::string("Version: ") + kAppVersion);
    SetProgress(0, kLoadingText, true);
}

void LoadingScreen::ShowScreen(bool state) {
    object.SetActive(state);
    Time::SetScale(state ? 0 : 1);
}

void LoadingScreen::RandomizeScreen() {
    const Item& item = GetRandomItem();
    itemIcon.SetSprite(item.sprite);
    itemIcon.SetColor(item.color);
    background.SetBackground(item.skill == SkillsList::Skills::None ? Color::Black()
                                                                    : SkillsList::GetColor(item.skill));
    tipText.SetText("Tip: " + GetRandomTip());
}

const Item& LoadingScreen::GetRandomItem() { return *Random::Pick(ItemDatabase::instance->itemList); }

// The draw comes from the run's own seed, so that a run repeats exactly.
const std::string& LoadingScreen::GetRandomTip() const { return Random::Pick(tips); }

Routine LoadingScreen::WaitForFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await EndOfFrame();
    // If a call with progress 80 came during the three frames, `loadProgress` is 80 and no longer
    // 101, and the overlay stays.
    if (loadProgress == kHideSoon) ShowScreen(false);
}

}  // namespace tarnwick
