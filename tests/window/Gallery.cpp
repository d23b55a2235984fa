// Shows every widget in a real window, and prints a line for each thing that happens to one.

#include <fmt/core.h>

#include <cstdio>

#include "base/Changed.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/InputRouter.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {
namespace {

// Flushes after each line, because output into a pipe is otherwise held until a buffer fills, and
// a script waiting for the line would not see it.
template <class Value>
void Report(std::string_view what, const Value& value) {
    fmt::print("{} {}\n", what, value);
    std::fflush(stdout);
}

// Start hooks up what the widgets announce by themselves. Update looks at the rest: focus, the
// open list, the window's height and scrolling.
class Gallery : public Component {
    void Start() override {
        // `id` is copied, as the loop variable is gone by the time of a click. It points to a
        // string literal, which stays.
        for (const char* id : {"button", "row"}) Widget<Button>(id).OnClick(this, [=] { Report("clicked", id); });
        for (const char* id : {"toggle", "choice"}) Widget<Toggle>(id).OnChange(this, [=](bool on) { Report(id, on); });
        Widget<Slider>("slider").OnChange(this, [](float value) { Report("slider", value); });
        field.OnSubmit(this, [](const std::string& text) { Report("typed", text); });
        Widget<Dropdown>("dropdown").OnChange(this, [](int index) { Report("dropdown", index); });
    }

    void Update() override {
        // What a click leads to, for the script to wait on.
        const bool typing = Engine::Current().input->Focused() == &field;
        if (focused.To(typing)) Report("focused", typing);
        // The list counts as open while the scene holds something called "options".
        const bool listOpen = SceneRoot().Find("options") != nullptr;
        if (opened.To(listOpen)) Report("list", listOpen);
        if (shownHeight.To(Screen::Size().y)) Report("height", Screen::Size().y);
        if (scrolled.To(list.Position() > 0)) Report("scrolled", list.Position() > 0);
        if (Input::BackPressed()) Application::Quit();
    }

    void OnApplicationQuit() override { Report("quit", true); }

    // Both references are bound while the component is being built, before Start runs.
    Scroll& list = Widget<Scroll>("list");
    InputField& field = Widget<InputField>("field");
    Changed<float> shownHeight;
    Changed<bool> scrolled;
    Changed<bool> focused;
    Changed<bool> opened;
};

REGISTER_COMPONENT(Gallery);

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: widget-gallery SCENE-FOLDER\n");
        return 2;
    }
    // The engine is given the host, so the host is made first and destroyed last.
    tarnwick::WindowHost host("Widget gallery");
    tarnwick::Engine engine(host, argv[1]);
    host.Run(engine, [] {});
}
