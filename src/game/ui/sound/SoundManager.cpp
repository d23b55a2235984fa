/*
 * Decides what may be heard and at what volume. Effects and jingles pass through MaySound, while
 * music depends on its own setting and is kept going by Update. Update also lowers the music and
 * effects channels until softenedUntil, which the softening jingles set.
 */
#include "game/ui/sound/SoundManager.h"

#include "base/Random.h"
#include "engine/scene/Runtime.h"
#include "game/activities/combat/BattleArea.h"
#include "game/core/AppSettings.h"
#include "game/core/content/Item.h"

namespace tarnwick {
namespace {

constexpr int kHalloweenMonth = 10;

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Start() {
    PlayBackgroundMusic(0);
    // Allows the next collect sound once a second.
    InvokeRepeating(&SoundManager::SetCollectSoundReady, 1, 1);
}

void SoundManager::Update() {
    // While softened, music drops from 0.5 to 0.25 and effects from 1 to 0.5.
    const float softening = Time::Now() < softenedUntil ? 0.5f : 1;
    musicAudioSource.SetVolume(musicVolume * softening);
    soundAudioSource.SetVolume(soundVolume * softening);

    if (!AppSettings::musicEnabled) {
        musicAudioSource.Stop();
    } else if (!musicAudioSource.IsPlaying()) {
        // Starts the remembered piece whenever the channel is silent, also after music is switched
        // back on.
        musicAudioSource.PlayOneShot(musicPlaying, musicVolume);
    }
    if (!AppSettings::soundEnabled) soundAudioSource.Stop();
}

bool SoundManager::MaySound(bool muteInCombat) {
    return AppSettings::soundEnabled && !(muteInCombat && BattleArea::instance->activeMonster);
}

void SoundManager::PlaySoundOneShot(AudioClip clip, float volume, bool muteInCombat) {
    if (MaySound(muteInCombat)) soundAudioSource.PlayOneShot(clip, volume);
}

void SoundManager::PlayButtonSoundIfNotPlaying() {
    if (MaySound(false)) soundAudioSource.Play(buttonToggleSound);
}

void SoundManager::PlayCollectItemSound() {
    if (!AppSettings::gatherSoundEnabled || !collectSoundReady) return;
    PlaySoundOneShot(collectItemSound, 1, true);
    // The turn is used up even when combat muted the sound.
    collectSoundReady = false;
}

void SoundManager::PlayWeaponSound(const Item* weapon) {
    if (!weapon) {
        PlaySoundOneShot(Random::Pick(punchSounds));
    } else if (!weapon->weaponEffectSounds.empty()) {
        // A weapon without sounds of its own stays silent.
        PlaySoundOneShot(Random::Pick(weapon->weaponEffectSounds));
    }
}

void SoundManager::PlayJingle(AudioClip clip, float volume, bool muteInCombat) {
    if (MaySound(muteInCombat)) jinglesAudioSource.PlayOneShot(clip, volume);
}

void SoundManager::PlaySofteningJingle(AudioClip clip) {
    PlayJingle(clip, 1, true);
    softenedUntil = Time::Now() + clip.Length();
}

void SoundManager::PlayBattleJingle(AudioClip clip) {
    // Needs both the music and the sound setting, since PlayJingle checks the latter.
    if (AppSettings::musicEnabled) PlayJingle(clip, musicVolume, false);
}

void SoundManager::PlayBackgroundMusic(float delay) {
    // The music starts before the server has told the time, so it goes by the device's clock.
    const bool halloween = Time::DeviceUtcNow().Month() == kHalloweenMonth;
    PlayMusic(halloween ? halloweenBackgroundMusic : Random::Pick(backgroundMusic), delay);
}

void SoundManager::PlayMusic(AudioClip clip, float delay) {
    // Remembered before the setting is checked, so a piece chosen while music is off is the one
    // that starts when it is switched on.
    musicPlaying = clip;
    if (!AppSettings::musicEnabled) return;
    musicAudioSource.Stop();
    musicAudioSource.SetVolume(musicVolume);
    musicAudioSource.Play(clip, delay);
}

}  // namespace tarnwick
