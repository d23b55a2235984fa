#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tarnwick {

// Plays through the machine's speakers, or not at all when it has none. One long clip at a time is streamed; short
// ones are kept in memory.
class MixerOutput : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    void Start(int voice, AudioClip clip, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void SetPaused(bool paused);

private:
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::array<int, 24> channelVoices{};
    _Mix_Music* stream = nullptr;
    int streamVoice = -1;
};

}  // namespace tarnwick
