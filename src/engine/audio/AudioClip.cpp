/*
 * Reads the audio index once into a table and hands out clips that point into it.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "base/Files.h"
#include "base/Numbers.h"
#include "engine/AssetIndex.h"

namespace tarnwick {
namespace {

using Clips = std::map<std::string, AudioClip::Data, std::less<>>;

Clips ReadClips() {
    enum Column { kPath, kFile, kSeconds, kColumns };
    Clips clips;
    for (const auto& row : ReadAssetIndex("audio", kColumns)) {
        const auto seconds = static_cast<float>(ParseDouble(row[kSeconds]).value());
        // Should a path occur twice, the later row wins.
        clips[row[kPath]] = {row[kPath], AssetPath("audio/" + row[kFile]), seconds};
    }
    return clips;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view path) {
    // Filled on the first call and constant from then on, so the pointers in the handles stay
    // valid while the program runs.
    static const Clips clips = ReadClips();
    AudioClip clip;
    if (const auto found = clips.find(path); found != clips.end()) clip.data = &found->second;
    return clip;
}

}  // namespace tarnwick
