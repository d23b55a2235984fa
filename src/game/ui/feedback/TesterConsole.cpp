/*
 * Shows the console object to testers only and, when it is opened, fills a window with the build
 * details and the recent log lines. Update asks for the tester flag each time, so the console
 * appears or goes as the flag changes.
 */
#include <fmt/core.h>

#include "engine/widgets/Widgets.h"
#include "game/core/Platform.h"
#include "game/core/account/LoginManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {
namespace {

// Gives tester accounts what a bug report needs: the build, the player's id and the latest diagnostic lines.
class TesterConsole : public Component {
    void Awake() override {
        Widget<Button>("consoleButton").OnClick(this, &TesterConsole::Open);
        Widget<Button>("closeButton").OnClick(this, [this] { window.SetActive(false); });
    }

    void Update() override { console.SetActive(PlayerManager::instance->IsTester()); }

    void Open() {
        Widget<Text>("buildText")
            .SetText(fmt::format("Version {}, build {}, player {}", kAppVersion, kBuildNumber,
                                 LoginManager::instance->playerMasterId));
        // This is a snapshot taken on opening: lines logged while the window is up show only when
        // it is opened again.
        const std::string lines = Printer::RecentLines();
        Widget<Text>("logText").SetText(lines.empty() ? "Nothing has been logged." : lines);
        window.SetActive(true);
    }

    Object& console = Widget<Object>("console");
    Object& window = Widget<Object>("consoleWindow");
};

}  // namespace

REGISTER_COMPONENT(TesterConsole);

}  // namespace tarnwick
