/*
 * Owns the scene and drives it frame by frame: RunFrame advances the clocks, handles input, runs
 * the component calls, timers and routines, then lays the scene out and frees what was destroyed.
 * Buried objects wait in the graveyard for that last step. The Time, Application, Screen and Input
 * functions act on the one current engine and need it to exist. Application's quit and reload
 * requests are only noted, and take effect when the frame ends.
 */
#include "engine/scene/Engine.h"

#include "base/Random.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scheduler.h"

namespace tarnwick {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host& host, const std::string& sceneFolder, std::string mainFile)
    : host(host),
      display(host.GetDisplay()),
      library(std::make_unique<SceneLibrary>(sceneFolder)),
      scheduler(std::make_unique<Scheduler>()),
      input(std::make_unique<InputRouter>(host)),
      mainFile(std::move(mainFile)),
      canvas(std::make_unique<Canvas>(host.GetRenderer())),
      stage(std::make_unique<Object>()) {
    if (current) throw std::logic_error("Only one engine can run at a time.");
    current = this;
    Random::Seed(host.NextSeed());
    try {
        LoadScene();
    } catch (...) {
        // The destructor does not run when the constructor throws, so the half-built scene is
        // taken down here, while Current still works for the destructors of its components.
        UnloadScene();
        current = nullptr;
        throw;
    }
}

Engine::~Engine() {
    UnloadScene();
    current = nullptr;
}

Engine& Engine::Current() { return *current; }

// A reload builds a new root, so a reference to the old one must not be kept across it.
Object& Engine::Root() { return stage->Child(0); }

void Engine::LoadScene() {
    SceneBuilder(*library).BuildFile(mainFile, *stage);
    LayOut();
}

void Engine::UnloadScene() {
    stage->DestroyChildren();
    FreeDestroyed();
}

void Engine::Bury(std::unique_ptr<Object> destroyed) { graveyard.push_back(std::move(destroyed)); }

void Engine::FreeDestroyed() {
    scheduler->Sweep();
    // A destructor may destroy further objects.
    while (!graveyard.empty()) {
        // The batch is taken out first: what a destructor buries lands in the emptied member, not
        // in the vector being walked, and the outer loop comes round for it.
        for (auto& object : std::exchange(graveyard, {})) object.reset();
        scheduler->Sweep();
    }
}

void Engine::LayOut() { stage->Place({0, 0, display.size.x, display.size.y}); }

void Engine::Post(InputEvent event) { input->Post(std::move(event)); }

void Engine::RunFrame(double seconds) {
    if (hasQuit) return;
    display = host.GetDisplay();
    clock.realDelta = seconds;
    clock.realNow += seconds;
    // A scale of 0 stops game time while real time runs on.
    clock.delta = seconds * clock.scale;
    clock.now += clock.delta;

    scheduler->BeginFrame();
    scheduler->StartNewComponents();
    input->Process(*stage, seconds);
    scheduler->StartNewComponents();
    // Left-over time carries into the next frame. With a step of 0.02, a delta of 0.05 runs two
    // steps and keeps 0.01.
    for (unsteppedTime += clock.delta; unsteppedTime >= Time::kFixedStep; unsteppedTime -= Time::kFixedStep) {
        scheduler->FixedUpdate();
    }
    scheduler->Update();
    scheduler->RunTimers();
    scheduler->ResumeRoutines(Wait::Kind::GameTime);
    scheduler->StartNewComponents();
    scheduler->LateUpdate();
    // Before the views, so that a pane which opens at the frame's end is never drawn stale.
    scheduler->ResumeRoutines(Wait::Kind::FrameEnd);
    scheduler->StartNewComponents();
    scheduler->UpdateViews();
    // After the views, so that whatever they rewrote is measured before it is drawn, and before
    // the next frame's input is matched to positions.
    LayOut();
    FreeDestroyed();

    // Left until here so that the scene is not torn down under the component calls that asked for
    // it. Quitting wins over a reload.
    if (quitRequested) {
        Quit();
    } else if (std::exchange(reloadRequested, false)) {
        UnloadScene();
        LoadScene();
    }
}

void Engine::Draw() {
    canvas->Begin(display);
    Root().DrawLayers(*canvas);
    canvas->End();
}

int Engine::DrawCalls() const { return canvas->DrawCalls(); }

void Engine::SetPaused(bool paused) {
    if (hasQuit) return;
    input->CancelPress();
    scheduler->NotifyPause(paused);
}

void Engine::Quit() {
    if (!std::exchange(hasQuit, true)) scheduler->NotifyQuit();
}

double Time::Now() { return current->clock.now; }
double Time::Delta() { return current->clock.delta; }
double Time::RealNow() { return current->clock.realNow; }
double Time::RealDelta() { return current->clock.realDelta; }
double Time::Scale() { return current->clock.scale; }
void Time::SetScale(double scale) { current->clock.scale = scale; }
DateTime Time::DeviceUtcNow() { return current->host.UtcNow(); }

void Application::Quit() { current->quitRequested = true; }
void Application::ReloadScene() { current->reloadRequested = true; }
void Application::SetTargetFrameRate(int framesPerSecond) { current->targetFrameRate = framesPerSecond; }

Vec2 Screen::Size() { return current->display.size; }
Insets Screen::SafeInsets() { return current->display.safeInsets; }
int Screen::RefreshRate() { return current->display.refreshRate; }
void Screen::KeepAwake() { current->host.KeepScreenAwake(); }

bool Input::BackPressed() { return current->input->backPressed; }
Vec2 Input::PointerPosition() { return current->input->pointer; }
void Input::Guard(Object* cover, Control* opening) { current->input->Guard(cover, opening); }
bool Input::Reaches(const Control& control) { return current->input->Admits(control); }

}  // namespace tarnwick
