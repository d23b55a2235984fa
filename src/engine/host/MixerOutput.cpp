/*
 * Plays clips through SDL_mixer, long ones as the single music stream and shorter ones on mixer
 * channels. Start records which voice took the stream or a channel, and SetVolume and Stop find
 * the sound again by that number. When the audio device did not open, these calls return at once.
 */
#include "engine/host/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Numbers.h"

namespace tarnwick {
namespace {

constexpr float kShortestStreamed = 15;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

MixerOutput::MixerOutput() {
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open) Mix_AllocateChannels(static_cast<int>(channelVoices.size()));
}

MixerOutput::~MixerOutput() {
    if (!open) return;
    Mix_FreeMusic(stream);
    for (const auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

void MixerOutput::Start(int voice, AudioClip clip, float volume) {
    if (!open) return;
    if (clip.Length() >= kShortestStreamed) {
        // Freeing the music also halts it, so a new long clip cuts off the one before.
        Mix_FreeMusic(stream);
        stream = Mix_LoadMUS(clip.File().c_str());
        streamVoice = voice;
        Mix_VolumeMusic(MixerVolume(volume));
        if (stream) Mix_PlayMusic(stream, 1);
        return;
    }

    const auto [entry, isNew] = chunks.try_emplace(clip.File());
    // A failed load leaves null in the map, so that file stays silent and is not loaded again.
    if (isNew) entry->second = Mix_LoadWAV(clip.File().c_str());
    const int channel = Mix_GroupAvailable(-1);
    if (!entry->second || channel < 0) return;
    // The entry keeps its voice after the sound ends, until another clip takes the channel.
    channelVoices[channel] = voice;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, entry->second, 0);
}

void MixerOutput::SetVolume(int voice, float volume) {
    if (!open) return;
    if (voice == streamVoice) Mix_VolumeMusic(MixerVolume(volume));
    for (int channel = 0; channel < std::ssize(channelVoices); ++channel) {
        if (channelVoices[channel] == voice) Mix_Volume(channel, MixerVolume(volume));
    }
}

void MixerOutput::Stop(int voice) {
    if (!open) return;
    if (voice == streamVoice) Mix_HaltMusic();
    for (int channel = 0; channel < std::ssize(channelVoices); ++channel) {
        if (channelVoices[channel] == voice) Mix_HaltChannel(channel);
    }
}

void MixerOutput::SetPaused(bool paused) {
    if (!open) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace tarnwick
