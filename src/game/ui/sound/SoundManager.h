#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace tarnwick {

struct Item;

// The game's one audio service: three channels that the settings switch, and a named operation for each event.
class SoundManager : public Component, public Single<SoundManager> {
public:
    // For a caller's own clip. One that is muted in combat stays silent while a monster is on the field.
    void PlaySoundOneShot(AudioClip clip, float volume = 1, bool muteInCombat = false);

    void PlayButtonSound() { PlayEffect("Sounds/buttonToggle"); }
    // Rapid presses restart one clip instead of piling up.
    void PlayButtonSoundIfNotPlaying();
    void PlayMenuToggleSound() { PlayEffect("Sounds/menuToggle"); }
    void PlayMenuCloseSound() { PlayEffect("Sounds/menuClose"); }
    void PlaySlideSound() { PlayEffect("Sounds/slideTransition"); }
    void PlayOpenSkillMenuSound() { PlayEffect("Sounds/openSkillMenu"); }
    void PlayCloseSkillMenuSound() { PlayEffect("Sounds/closeSkillMenu"); }

    // At most once a second, however many nodes finish.
    void PlayCollectItemSound();
    void PlayStartTimerSound() { PlayEffect("Sounds/startTimer"); }
    void PlayUpgradeToolSound() { PlayEffect("Sounds/upgradeTool"); }

    void PlayEquipSound() { PlayEffect("Sounds/equip"); }
    void PlayEatSound() { PlayEffect("Sounds/eat"); }
    void PlayDrinkSound() { PlayEffect("Sounds/drink"); }
    void PlaySellItemSound() { PlayEffect("Sounds/sellItem"); }
    void PlayLearnRecipeSound() { PlayEffect("Sounds/learnRecipe"); }
    void PlayCreateItemSound() { PlayEffect("Sounds/createItem"); }
    void PlayOpenChestSound() { PlayEffect("Sounds/openChest"); }
    void PlayEnchantGearSound() { PlayEffect("Sounds/enchantGear"); }
    void PlayUpgradeEnchantSound() { PlayEffect("Sounds/enhanceEnchant"); }
    // A punch when there is no weapon.
    void PlayWeaponSound(const Item* weapon);

    void PlayPurchaseItemSound() { PlayEffect("Sounds/purchaseItem"); }
    void PlayPlatinumCollectSound() { PlayEffect("Sounds/platinumCollect"); }
    void PlayPrestigingSound() { PlayEffect("Sounds/prestiging"); }
    void PlayClaimPetMissionSound() { PlayEffect("Sounds/claimPetMission", 2); }
    void PlayRewardAdSound() { PlayEffect("Sounds/rewardAd"); }
    void PlayDonateSound() { PlayEffect("Sounds/donate"); }
    void PlaySpinningSound() { PlayEffect("Sounds/spinning"); }
    void PlaySpinRewardSound() { PlayEffect("Sounds/spinReward"); }

    // These two halve the music and the effects for their length.
    void PlayUnlockNewItemJingle() { PlaySofteningJingle(AudioClip::Find("Jingles/unlockNewItem")); }
    void PlayNotificationJingle() { PlaySofteningJingle(AudioClip::Find("Jingles/notification")); }
    void PlayBattleWinJingle() { PlayBattleJingle(battleWinJingle); }
    void PlayBattleLoseJingle() { PlayBattleJingle(AudioClip::Find("Jingles/battleLose")); }

    void PlayBackgroundMusic(float delay);
    void PlayBattleMusic() { PlayMusic(AudioClip::Find("Music/battle"), 0); }

    const AudioClip battleWinJingle = AudioClip::Find("Jingles/battleWin");

private:
    void Start() override;
    void Update() override;

    static bool MaySound(bool muteInCombat);
    void PlayEffect(std::string_view path, float volume = 1) { PlaySoundOneShot(AudioClip::Find(path), volume); }
    void PlayJingle(AudioClip clip, float volume, bool muteInCombat);
    void PlaySofteningJingle(AudioClip clip);
    void PlayBattleJingle(AudioClip clip);
    void PlayMusic(AudioClip clip, float delay);
    void SetCollectSoundReady() { collectSoundReady = true; }

    AudioSource& musicAudioSource = Widget<AudioSource>("music");
    AudioSource& soundAudioSource = Widget<AudioSource>("effects");
    AudioSource& jinglesAudioSource = Widget<AudioSource>("jingles");

    AudioClip musicPlaying;
    // In game time.
    double softenedUntil = 0;
    bool collectSoundReady = true;
};

}  // namespace tarnwick
