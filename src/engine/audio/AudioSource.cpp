/*
 * Keeps a list of voices, each with a start time on the real clock, and tells the host's audio
 * output when to start, stop or change them. Play and PlayOneShot add voices through Add; Update
 * starts those whose delay has passed and drops those that have run their length.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Runtime.h"

namespace tarnwick {
namespace {

AudioOutput& Output() { return Engine::Current().host.Audio(); }

}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::PlayOneShot(AudioClip clip, float factor) { Add(clip, factor, 0); }

void AudioSource::Play(AudioClip clip, float delay) {
    // Harmless when the old voice has ended or was never there, as the output ignores such
    // numbers.
    Output().Stop(ownVoice);
    std::erase_if(voices, [&](const Voice& voice) { return voice.id == ownVoice; });
    ownVoice = Add(clip, 1, delay);
}

int AudioSource::Add(AudioClip clip, float factor, float delay) {
    static int lastVoice = 0;
    // Zero stands for no voice: numbers are raised before use, so the first is 1.
    if (!clip) return 0;
    voices.push_back({++lastVoice, clip, factor, Time::RealNow() + delay});
    StartDueVoices();
    return lastVoice;
}

void AudioSource::Stop() {
    for (const Voice& voice : voices) Output().Stop(voice.id);
    voices.clear();
}

void AudioSource::SetVolume(float value) {
    if (std::exchange(volume, value) == value) return;
    for (const Voice& voice : voices) Output().SetVolume(voice.id, volume * voice.factor);
}

void AudioSource::StartDueVoices() {
    for (Voice& voice : voices) {
        if (voice.started || voice.startTime > Time::RealNow()) continue;
        voice.started = true;
        Output().Start(voice.id, voice.clip, volume * voice.factor);
    }
}

void AudioSource::Update() {
    StartDueVoices();
    // Comes after the start, so even a voice whose whole span fell between two updates is started
    // before it is dropped.
    std::erase_if(voices, [](const Voice& voice) { return voice.startTime + voice.clip.Length() <= Time::RealNow(); });
}

}  // namespace tarnwick
