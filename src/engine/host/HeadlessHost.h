#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/host/Host.h"

namespace tarnwick {

class Engine;

// A host without a window or a speaker. Its clock moves only when it is told to, so a run repeats exactly.
class HeadlessHost : public Host, private AudioOutput {
public:
    struct Options {
        DateTime now = DateTime::From(2025, 6, 10, 12);
        uint64_t seed = 1;
        Vec2 pixels{400, 800};
        Insets safeInsets;
    };

    explicit HeadlessHost(const Options& options);

    // The simulated world's clock, which an embedded backend may share from its own thread.
    DateTime WorldNow() const { return now; }
    void Advance(double seconds) { now = WorldNow().AddSeconds(seconds); }
    // Sets the device's clock off from the world's, as a player can.
    void SetDeviceClockOffset(double seconds) { deviceClockOffset = seconds; }
    void Resize(Vec2 pixels) { options.pixels = pixels; }

    // Draws the engine's scene into a PNG file. Throws std::runtime_error when the file cannot be written.
    void SaveShot(Engine& engine, const std::string& file);
    // The paths of the clips started since the last call, up to the latest hundred.
    std::vector<std::string> TakePlayedClips();

    DateTime UtcNow() const override { return WorldNow().AddSeconds(deviceClockOffset); }
    uint64_t NextSeed() override { return options.seed++; }
    Display GetDisplay() const override;
    Renderer& GetRenderer() override { return renderer; }
    AudioOutput& Audio() override { return *this; }

private:
    void Start(int voice, AudioClip clip, float volume) override;
    void SetVolume(int, float) override {}
    void Stop(int) override {}

    Options options;
    std::atomic<DateTime> now;
    double deviceClockOffset = 0;
    SoftwareRenderer renderer;
    std::vector<std::string> playedClips;
};

}  // namespace tarnwick
