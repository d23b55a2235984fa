#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Item;

// The overlay behind which the game starts and resumes. Game time stands still while it shows.
class LoadingScreen : public Component, public Single<LoadingScreen> {
public:
    static constexpr int kFull = 100;
    // Leaves the screens behind it a few frames to settle.
    static constexpr int kHideSoon = 101;
    static constexpr int kHideNow = 102;
    static constexpr std::string_view kLoadingText = "Loading...";

    LoadingScreen();

    // Any progress up to kFull shows the overlay. `randomize` draws a new item and tip for it.
    void SetProgress(int progress, std::string_view message, bool randomize = false);
    // While the game waits for the player, as for a choice of login, no progress is shown: nothing is under way.
    void ShowProgressLine(bool state) { progressLine.SetActive(state); }

private:
    void Awake() override;
    void ShowScreen(bool state);
    void RandomizeScreen();
    static const Item& GetRandomItem();
    const std::string& GetRandomTip() const;
    // Hides the overlay after them, unless a new step has begun.
    Routine WaitForFrames(int frames);

    Object& background = Widget<Object>("background");
    Image& itemIcon = Widget<Image>("itemIcon");
    Object& progressLine = Widget<Object>("progressLine");
    Slider& progressSlider = Widget<Slider>("progressSlider");
    Text& loadingText = Widget<Text>("loadingText");
    Text& tipText = Widget<Text>("tipText");
    Text& versionText = Widget<Text>("versionText");
    std::vector<std::string> tips;
    int loadProgress = 0;
};

}  // namespace tarnwick
