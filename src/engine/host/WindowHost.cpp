/*
 * Drives the engine from an SDL window. Run loops until the engine has quit: it hands waiting
 * events to Handle, calls the caller's callback, then advances, draws and presents one frame.
 * Handle turns SDL events into engine input in canvas units, and sends pauses through SetPaused so
 * that mixer and engine change together. While paused, no frame is run or drawn, though events and
 * the callback still get their turn.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/host/MixerOutput.h"
#include "engine/host/WindowRenderer.h"
#include "engine/scene/Engine.h"

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

constexpr float kWheelStep = 60;
// A stall longer than this is not played through.
constexpr double kLongestFrame = 1;
constexpr double kShortestSleep = 5;
constexpr int kPausedPollMilliseconds = 250;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},  {SDLK_AC_BACK, Key::Back},  {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},   {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}};

// The seconds that the machine has spent asleep since it was started.
double TimeAsleep() {
    // On Linux only the boot clock goes on counting during sleep, so the difference grows with
    // each sleep. Dropping the nanoseconds can put it off by a second, which is well under
    // kShortestSleep.
    timespec total{}, awake{};
    clock_gettime(CLOCK_BOOTTIME, &total);
    clock_gettime(CLOCK_MONOTONIC, &awake);
    return static_cast<double>(total.tv_sec - awake.tv_sec);
}

void HandleKey(const SDL_KeyboardEvent& event, Engine& engine) {
    // Pasted text is posted just as typed text is. SDL returns a copy that the caller must free.
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        engine.Post({.kind = Kind::Text, .text = pasted});
        SDL_free(pasted);
    }
    for (const auto& [code, key] : kKeys) {
        // A held Escape goes back once, while keys such as Backspace repeat.
        if (code == event.keysym.sym && !(event.repeat && key == Key::Back))
            engine.Post({.kind = Kind::KeyDown, .key = key});
    }
}

constexpr const char* kNoDisplay = "there is no display";

[[noreturn]] void CannotOpenAWindow(const std::string& why) {
    throw std::runtime_error("Cannot open a window: " + why);
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself, the library tries every kind of display that it knows, and some of them complain on the terminal
// before it gives up. So only the display that the session names is tried, unless the player chose the kind.
void ChooseVideoDriver() {
    if (IsSet("SDL_VIDEODRIVER") || IsSet("WAYLAND_DISPLAY")) return;
    if (!IsSet("DISPLAY")) CannotOpenAWindow(kNoDisplay);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

}  // namespace

WindowHost::WindowHost(const std::string& title) {
    ChooseVideoDriver();
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL 2 holds off the screensaver by default; this leaves that to KeepScreenAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) CannotOpenAWindow(std::string(kNoDisplay) + " (" + SDL_GetError() + ")");
    // The height of 1000 stands when the bounds cannot be read, which gives a window of 440 by
    // 880.
    SDL_Rect desktop{0, 0, 0, 1000};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = desktop.h * 88 / 100;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height / 2, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) CannotOpenAWindow(SDL_GetError());
    // Without a display the library falls back to a window that nobody can see.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) CannotOpenAWindow(kNoDisplay);
    SDL_SetWindowMinimumSize(window, 250, 400);
    // SDL 2 can turn text input on by itself, so it is turned off until SetTextInput asks for it.
    SDL_StopTextInput();
    renderer = std::make_unique<WindowRenderer>(*window);
    mixer = std::make_unique<MixerOutput>();
}

WindowHost::~WindowHost() {
    // Mixer and renderer still call SDL when they are destroyed, so they go before the window and
    // SDL_Quit.
    mixer.reset();
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void WindowHost::Run(Engine& engine, const std::function<void()>& beforeFrame) {
    auto frameStart = Clock::now();
    double asleep = TimeAsleep();
    while (!engine.HasQuit()) {
        // Given null, this waits without taking the event, which stays queued for the loop below.
        // The timeout keeps beforeFrame running about four times a second during a pause.
        if (paused) SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
        const bool wasPaused = paused;
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        // A machine gives no warning before it sleeps, so the game hears only that it is back.
        const double asleepBefore = std::exchange(asleep, TimeAsleep());
        // The engine is called directly because our own SetPaused would return early: the flag is
        // already false. A pause that ends in this pass has told the engine already.
        if (asleep - asleepBefore > kShortestSleep && !paused && !wasPaused) engine.SetPaused(false);
        beforeFrame();

        const auto previous = std::exchange(frameStart, Clock::now());
        if (paused) continue;
        // The first frame after a pause counts no time, since the interval includes the wait
        // above.
        const double seconds = wasPaused ? 0 : std::chrono::duration<double>(frameStart - previous).count();
        engine.RunFrame(std::min(seconds, kLongestFrame));
        renderer->Clear();
        engine.Draw();
        renderer->Present();
        // The sleep ends a little early to leave the rest to vertical sync: at 60 frames a second
        // it aims for 16,333 microseconds after the frame's start, not 16,667. The max keeps a
        // rate of zero from dividing.
        std::this_thread::sleep_until(frameStart +
                                      std::chrono::microseconds(980'000 / std::max(engine.TargetFrameRate(), 1)));
    }
}

void WindowHost::Handle(const SDL_Event& event, Engine& engine) {
    // The library reports touches as mouse events too.
    switch (event.type) {
        case SDL_QUIT: return engine.Quit();
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(engine, true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(engine, false);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(engine, true);
            // The window's flags decide on resuming, not the kind of event, so this runs often;
            // SetPaused ignores the repeats.
            if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) SetPaused(engine, false);
            return;
        case SDL_MOUSEMOTION: return engine.Post({Kind::PointerMove, ToUnits(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return engine.Post({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                                ToUnits(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            // SDL counts scrolling up as positive and the sign is turned here, so a preciseY of 1
            // posts -60.
            return engine.Post(
                {Kind::Wheel, ToUnits(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY * kWheelStep});
        case SDL_KEYDOWN: return HandleKey(event.key, engine);
        case SDL_TEXTINPUT: return engine.Post({.kind = Kind::Text, .text = event.text.text});
    }
}

void WindowHost::SetPaused(Engine& engine, bool value) {
    if (std::exchange(paused, value) == value) return;
    mixer->SetPaused(paused);
    engine.SetPaused(paused);
}

Vec2 WindowHost::ToUnits(int x, int y) const {
    int width = 1;
    // SDL gives mouse positions in window points, which can be larger than pixels. With 400 points
    // across 800 pixels, point 100 becomes pixel 200 before it is turned into units.
    SDL_GetWindowSize(window, &width, nullptr);
    const float pixelsPerPoint = renderer->Pixels().x / static_cast<float>(width);
    return GetDisplay().ToUnits(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint);
}

Display WindowHost::GetDisplay() const {
    Display display = Display::Fit(renderer->Pixels());
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // SDL reports 0 for an unknown rate, and the default of 60 then stands.
    if (mode.refresh_rate > 0) display.refreshRate = mode.refresh_rate;
    return display;
}

uint64_t WindowHost::NextSeed() { return std::random_device()(); }
Renderer& WindowHost::GetRenderer() { return *renderer; }
AudioOutput& WindowHost::Audio() { return *mixer; }
void WindowHost::SetTextInput(bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); }
void WindowHost::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace tarnwick
