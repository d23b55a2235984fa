#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/scene/InputEvent.h"

namespace tarnwick {

class Canvas;
class InputRouter;
class Object;
class SceneLibrary;
class Scheduler;

// The running scene and its loop. One engine exists at a time; destroying it without Quit is the app being killed.
class Engine {
public:
    // Reads every scene file below `sceneFolder` and builds `mainFile`. Throws SceneError.
    Engine(Host& host, const std::string& sceneFolder, std::string mainFile = "main.xml");
    ~Engine();
    static Engine& Current();

    // Input is queued, and handled at the start of the next frame.
    void Post(InputEvent event);
    // One frame of that many real seconds: input, the components' calls, routines, layout.
    void RunFrame(double seconds);
    void Draw();
    // A resume without a pause before it means that the machine has slept.
    void SetPaused(bool paused);
    // Tells the components, once; no frame runs after it.
    void Quit();

    bool HasQuit() const { return hasQuit; }
    int TargetFrameRate() const { return targetFrameRate; }
    // In the last Draw.
    int DrawCalls() const;
    // The root of the main file.
    Object& Root();

    // --- For the engine's own classes ---

    struct Clock {
        double now = 0;
        double delta = 0;
        double realNow = 0;
        double realDelta = 0;
        double scale = 1;
    };

    void Bury(std::unique_ptr<Object> destroyed);

    Host& host;
    Display display;
    Clock clock;
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool reloadRequested = false;
    const std::unique_ptr<SceneLibrary> library;
    const std::unique_ptr<Scheduler> scheduler;
    const std::unique_ptr<InputRouter> input;

private:
    void LoadScene();
    void UnloadScene();
    void FreeDestroyed();
    void LayOut();

    const std::string mainFile;
    std::unique_ptr<Canvas> canvas;
    // The parent of the root, as large as the canvas.
    std::unique_ptr<Object> stage;
    std::vector<std::unique_ptr<Object>> graveyard;
    double unsteppedTime = 0;
    bool hasQuit = false;
};

}  // namespace tarnwick
