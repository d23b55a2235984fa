#pragma once

#include "engine/audio/AudioClip.h"

namespace tarnwick {

// What a host does with sound. A voice is one playing of a clip, numbered by the caller; calls for a voice that has
// ended do nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Start(int voice, AudioClip clip, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};

}  // namespace tarnwick
