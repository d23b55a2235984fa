#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// One channel of sound with its own volume. It runs on real time, so it plays on while game time stands still.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    // Plays the clip over whatever is playing, at `factor` times the source's volume.
    void PlayOneShot(AudioClip clip, float factor = 1);
    // Makes the clip the source's own, cutting off the previous one.
    void Play(AudioClip clip, float delay = 0);
    void Stop();
    // A clip that waits for its delay counts as playing.
    bool IsPlaying() const { return !voices.empty(); }
    void SetVolume(float value);

private:
    struct Voice {
        int id;
        AudioClip clip;
        float factor;
        double startTime;
        bool started = false;
    };

    void Update() override;
    int Add(AudioClip clip, float factor, float delay);
    void StartDueVoices();

    std::vector<Voice> voices;
    int ownVoice = 0;
    float volume = Setting("volume", 1.f);
};

}  // namespace tarnwick
