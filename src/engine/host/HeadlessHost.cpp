/*
 * Stands in for a device: SaveShot gives the renderer a bitmap just for one drawing, and started
 * clips are logged by path instead of played.
 */
#include "engine/host/HeadlessHost.h"

#include <utility>

#include "engine/scene/Engine.h"

namespace tarnwick {
namespace {

constexpr size_t kClipsRemembered = 100;

}  // namespace

HeadlessHost::HeadlessHost(const Options& options) : options(options), now(options.now) {}

Display HeadlessHost::GetDisplay() const {
    Display display = Display::Fit(options.pixels);
    display.safeInsets = options.safeInsets;
    return display;
}

void HeadlessHost::SaveShot(Engine& engine, const std::string& file) {
    renderer.target = Bitmap(static_cast<int>(options.pixels.x), static_cast<int>(options.pixels.y), {0, 0, 0, 255});
    engine.Draw();
    std::exchange(renderer.target, {}).Save(file);
}

std::vector<std::string> HeadlessHost::TakePlayedClips() { return std::exchange(playedClips, {}); }

void HeadlessHost::Start(int, AudioClip clip, float) {
    // The oldest path makes room for the new one, so a run that never collects them holds at most
    // 100.
    if (playedClips.size() == kClipsRemembered) playedClips.erase(playedClips.begin());
    playedClips.push_back(clip.Path());
}

}  // namespace tarnwick
