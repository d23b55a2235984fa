/*
 * Builds a scene of 1,500 template rows whose components rewrite the same widget values in each
 * Update, then times 2,000 frames of it and counts the allocations made meanwhile. Both totals are
 * divided by the frame count, so the result is a mean per frame.
 */
#include "bench/WidgetBench.h"

#include "base/Files.h"
#include "bench/Measuring.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick::bench {
namespace {

constexpr int kRows = 1500;
constexpr int kFrames = 2000;
constexpr double kFrame = 1.0 / 60;

constexpr std::string_view kScene = R"(
    <Scroll>
      <Template name="PolledRow"><Row component="PolledRow"><Image square="40"/><Text/><Slider grow="1"/></Row></Template>
    </Scroll>)";

class PolledRow : public Component {
    void Update() override {
        image.SetSprite(sprite);
        image.SetColor(Color::White());
        text.SetText("A caption too long for a short string");
        slider.SetValue(0.5f);
        slider.SetActive(true);
    }

    Image& image = Widget<Image>();
    Text& text = Widget<Text>();
    Slider& slider = Widget<Slider>();
    const Sprite sprite = Sprite::Find("Ui/star");
};
REGISTER_COMPONENT(PolledRow);

}  // namespace

PollingCost MeasurePolling() {
    // Declared before the engine, so that it outlives the engine that was given its path.
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() + "/main.xml", kScene);
    HeadlessHost host({});
    Engine engine(host, folder.Path());
    for (int row = 0; row < kRows; ++row) Instantiate("PolledRow", SceneRoot());
    // One frame runs before the counters start, so that what a row does once, on its first frame,
    // stays out of the averages.
    engine.RunFrame(kFrame);

    const long long before = Allocations();
    const double total = Milliseconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) engine.RunFrame(kFrame);
    });
    return {total / kFrames, static_cast<double>(Allocations() - before) / kFrames};
}

}  // namespace tarnwick::bench
