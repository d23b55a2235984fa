/*
 * Gives the rest of the game one named call per sound event, so callers need not know the clip,
 * volume or channel. Most calls are thin wrappers that pass a clip to PlaySoundOneShot, and
 * jingles and music take their own private paths to their own channels. The settings are checked
 * inside those paths, so callers can ask for a sound without looking at them first. The clips are
 * looked up once, when the component is constructed.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace tarnwick {

// A declaration is enough here, as PlayWeaponSound takes only a pointer.
struct Item;

// The game's one audio service: three channels that the settings switch, and a named operation for each event.
class SoundManager : public Component, public Single<SoundManager> {
public:
    // For a caller's own clip. One that is muted in combat stays silent while a monster is on the field.
    void PlaySoundOneShot(AudioClip clip, float volume = 1, bool muteInCombat = false);

    // Like the other plain effects it keeps the default of not being muted in combat, so menus
    // still click during a fight.
    void PlayButtonSound() { PlaySoundOneShot(buttonToggleSound); }
    // Rapid presses restart one clip instead of piling up.
    void PlayButtonSoundIfNotPlaying();
    void PlayMenuToggleSound() { PlaySoundOneShot(menuToggleSound); }
    void PlayMenuCloseSound() { PlaySoundOneShot(menuCloseSound); }
    void PlaySlideSound() { PlaySoundOneShot(slideTransitionSound); }
    void PlayOpenSkillMenuSound() { PlaySoundOneShot(openSkillMenuSound); }
    void PlayCloseSkillMenuSound() { PlaySoundOneShot(closeSkillMenuSound); }

    // At most once a second, however many nodes finish.
    void PlayCollectItemSound();
    void PlayStartTimerSound() { PlaySoundOneShot(startTimerSound); }
    void PlayUpgradeToolSound() { PlaySoundOneShot(upgradeToolSound); }

    void PlayEquipSound() { PlaySoundOneShot(equipSound); }
    void PlayEatSound() { PlaySoundOneShot(eatSound); }
    void PlayDrinkSound() { PlaySoundOneShot(drinkSound); }
    void PlaySellItemSound() { PlaySoundOneShot(sellItemSound); }
    void PlayLearnRecipeSound() { PlaySoundOneShot(learnRecipeSound); }
    void PlayCreateItemSound() { PlaySoundOneShot(createItemSound); }
    void PlayOpenChestSound() { PlaySoundOneShot(openChestSound); }
    void PlayEnchantGearSound() { PlaySoundOneShot(enchantGearSound); }
    // The clip goes by another name than the operation: enhanceEnchantSound.
    void PlayUpgradeEnchantSound() { PlaySoundOneShot(enhanceEnchantSound); }
    // A punch when there is no weapon.
    void PlayWeaponSound(const Item* weapon);

    void PlayPurchaseItemSound() { PlaySoundOneShot(purchaseItemSound); }
    void PlayPlatinumCollectSound() { PlaySoundOneShot(platinumCollectSound); }
    void PlayPrestigingSound() { PlaySoundOneShot(prestigingSound); }
    // Passes 2 as the volume, where the other effects in this class pass 1.
    void PlayClaimPetMissionSound() { PlaySoundOneShot(claimPetMissionSound, 2); }
    void PlayRewardAdSound() { PlaySoundOneShot(rewardAdSound); }
    void PlayDonateSound() { PlaySoundOneShot(donateSound); }
    void PlaySpinningSound() { PlaySoundOneShot(spinningSound); }
    void PlaySpinRewardSound() { PlaySoundOneShot(spinRewardSound); }

    // These two halve the music and the effects for their length.
    void PlayUnlockNewItemJingle() { PlaySofteningJingle(unlockNewItemJingle); }
    // Silent while a monster is on the field, because PlaySofteningJingle asks for muting in
    // combat.
    void PlayNotificationJingle() { PlaySofteningJingle(notificationJingle); }
    // The battle jingles are not muted by a monster on the field. They play at the music's volume
    // and only when music is enabled too.
    void PlayBattleWinJingle() { PlayBattleJingle(battleWinJingle); }
    void PlayBattleLoseJingle() { PlayBattleJingle(battleLoseJingle); }

    // Picks the Halloween piece in October and otherwise one of the two background pieces at
    // random. The delay is handed on to the music channel.
    void PlayBackgroundMusic(float delay);
    // The battle piece stays the current one until PlayBackgroundMusic is called, so whoever
    // starts it must also ask for the background music afterwards.
    void PlayBattleMusic() { PlayMusic(battleMusic, 0); }

    // Public, unlike the other clips, so code outside the class can refer to it.
    const AudioClip battleWinJingle = AudioClip::Find("Jingles/battleWin");

private:
    void Start() override;
    // Sets the volume of the music and effects channels anew each time, so a volume set on them
    // elsewhere does not last.
    void Update() override;

    // The common test for effects and jingles: the sound setting must be on and, if muteInCombat
    // is set, no monster may be active.
    static bool MaySound(bool muteInCombat);
    void PlayJingle(AudioClip clip, float volume, bool muteInCombat);
    // Plays at full volume and moves softenedUntil to the end of the clip. A jingle 3 long that
    // starts at 10 softens the rest until 13.
    void PlaySofteningJingle(AudioClip clip);
    void PlayBattleJingle(AudioClip clip);
    // Replaces the current piece, or only remembers it while music is disabled.
    void PlayMusic(AudioClip clip, float delay);
    // Called by the repeating timer that Start sets up.
    void SetCollectSoundReady() { collectSoundReady = true; }

    AudioSource& musicAudioSource = Widget<AudioSource>("music");
    AudioSource& soundAudioSource = Widget<AudioSource>("effects");
    // A channel of its own, which Update does not soften, so a jingle stands out over the halved
    // music and effects.
    AudioSource& jinglesAudioSource = Widget<AudioSource>("jingles");

    // Also the volume of the battle jingles, so changing it changes both.
    const float musicVolume = 0.5f;
    const std::array<AudioClip, 2> backgroundMusic = {AudioClip::Find("Music/background1"),
                                                      AudioClip::Find("Music/background2")};
    const AudioClip halloweenBackgroundMusic = AudioClip::Find("Music/halloween");
    const AudioClip battleMusic = AudioClip::Find("Music/battle");

    // The effects channel's own volume, which Update applies; the volume given with each clip is
    // separate.
    const float soundVolume = 1;
    const AudioClip collectItemSound = AudioClip::Find("Sounds/collectItem");
    const AudioClip menuToggleSound = AudioClip::Find("Sounds/menuToggle");
    const AudioClip menuCloseSound = AudioClip::Find("Sounds/menuClose");
    const AudioClip buttonToggleSound = AudioClip::Find("Sounds/buttonToggle");
    const AudioClip slideTransitionSound = AudioClip::Find("Sounds/slideTransition");
    const AudioClip equipSound = AudioClip::Find("Sounds/equip");
    const AudioClip eatSound = AudioClip::Find("Sounds/eat");
    const AudioClip startTimerSound = AudioClip::Find("Sounds/startTimer");
    const AudioClip openSkillMenuSound = AudioClip::Find("Sounds/openSkillMenu");
    const AudioClip closeSkillMenuSound = AudioClip::Find("Sounds/closeSkillMenu");
    const AudioClip sellItemSound = AudioClip::Find("Sounds/sellItem");
    const AudioClip purchaseItemSound = AudioClip::Find("Sounds/purchaseItem");
    const AudioClip platinumCollectSound = AudioClip::Find("Sounds/platinumCollect");
    const AudioClip upgradeToolSound = AudioClip::Find("Sounds/upgradeTool");
    const AudioClip prestigingSound = AudioClip::Find("Sounds/prestiging");
    const AudioClip claimPetMissionSound = AudioClip::Find("Sounds/claimPetMission");
    const AudioClip enchantGearSound = AudioClip::Find("Sounds/enchantGear");
    const AudioClip enhanceEnchantSound = AudioClip::Find("Sounds/enhanceEnchant");
    const AudioClip learnRecipeSound = AudioClip::Find("Sounds/learnRecipe");
    const AudioClip createItemSound = AudioClip::Find("Sounds/createItem");
    const AudioClip rewardAdSound = AudioClip::Find("Sounds/rewardAd");
    const AudioClip donateSound = AudioClip::Find("Sounds/donate");
    const AudioClip drinkSound = AudioClip::Find("Sounds/drink");
    const AudioClip openChestSound = AudioClip::Find("Sounds/openChest");
    const AudioClip spinningSound = AudioClip::Find("Sounds/spinning");
    const AudioClip spinRewardSound = AudioClip::Find("Sounds/spinReward");
    // PlayWeaponSound picks one at random for each unarmed blow.
    const std::array<AudioClip, 3> punchSounds = {AudioClip::Find("Sounds/punch1"), AudioClip::Find("Sounds/punch2"),
                                                  AudioClip::Find("Sounds/punch3")};

    const AudioClip notificationJingle = AudioClip::Find("Jingles/notification");
    const AudioClip battleLoseJingle = AudioClip::Find("Jingles/battleLose");
    const AudioClip unlockNewItemJingle = AudioClip::Find("Jingles/unlockNewItem");

    // The piece that should be sounding. It is kept while music is disabled, so Update knows what
    // to start later.
    AudioClip musicPlaying;
    // Music and effects play at half their volume until then, in game time.
    double softenedUntil = 0;
    // Starts true, so the first item collected is heard without waiting for the timer.
    bool collectSoundReady = true;
};

}  // namespace tarnwick
