#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "base/Files.h"
#include "base/Numbers.h"
#include "drive/Puppet.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// An engine on a headless host, running a scene that the test writes out.
class SceneFixture : public testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    void Load(std::string_view markup) {
        engine.reset();
        WriteFileAtomically(folder.Path() + "/main.xml", markup);
        engine.emplace(host, folder.Path());
        Run(0);
    }

    // At least one frame.
    void Run(double seconds) {
        for (int left = std::max(1, RoundToInt(seconds / kFrame)); left > 0; --left) engine->RunFrame(kFrame);
    }

    template <class T = Object>
    T& Find(std::string_view id) {
        return SceneRoot().Widget<T>(id);
    }

    TemporaryFolder folder;
    HeadlessHost host{{}};
    std::optional<Engine> engine;
    Puppet hand{[this](double seconds) { Run(seconds); }};
};

}  // namespace tarnwick
