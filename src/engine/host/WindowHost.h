#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/host/Host.h"

struct SDL_Window;
union SDL_Event;

namespace tarnwick {

class Engine;
class MixerOutput;
class WindowRenderer;

// A portrait window with the machine's clock, mouse, touch, keyboard and speakers. Escape is the back key, minimising
// pauses the game and closing quits it.
class WindowHost : public Host {
public:
    // Throws std::runtime_error when no window can be opened.
    explicit WindowHost(const std::string& title);
    ~WindowHost() override;

    // Runs frames until the engine has quit. `beforeFrame` is where backend replies are delivered.
    void Run(Engine& engine, const std::function<void()>& beforeFrame);

    DateTime UtcNow() const override { return DateTime::SystemNow(); }
    uint64_t NextSeed() override;
    Display GetDisplay() const override;
    Renderer& GetRenderer() override;
    AudioOutput& Audio() override;
    void SetTextInput(bool wanted) override;
    void KeepScreenAwake() override;

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void SetPaused(Engine& engine, bool value);
    Vec2 ToUnits(int x, int y) const;

    SDL_Window* window = nullptr;
    std::unique_ptr<WindowRenderer> renderer;
    std::unique_ptr<MixerOutput> mixer;
    bool paused = false;
};

}  // namespace tarnwick
