#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Sprite.h"
#include "game/core/content/CombatStyles.h"
#include "game/core/content/PetRarity.h"
#include "game/core/content/SkillsList.h"

namespace tarnwick {

class Object;

// The definition of anything a player can hold. ItemDatabase owns them all and shares them as `const Item*`; the
// player's record keeps only ids and counts.
struct Item {
    enum class ItemType {
        Default,
        CapeShardRecipe,
        CapeShard,
        XpGranter,
        XpBooster,
        ItemBooster,
        WeatherEffect,
        LevelGranter
    };
    enum class SlotType {
        None,
        MeleeWeapon,
        MeleeArmor,
        MeleeArmorTwo,
        RangeWeapon,
        RangeArmor,
        RangeArmorTwo,
        MagicWeapon,
        MagicArmor,
        MagicArmorTwo,
        Pet,
        Cape
    };
    enum class ConsumptionType { Use, Eat, Drink, Equip, Activate, Open, OpenAll };

    struct RequiredItem {
        const Item* item = nullptr;
        double count = 0;
    };

    using Recipe = std::vector<RequiredItem>;

    static constexpr double kNoCap = -1;
    static constexpr int kMaxUpgradeLevel = 5;
    // As content and scene files write them, indexed by the slot's value.
    static constexpr std::array<std::string_view, 12> kSlotNames = {
        "None",          "MeleeWeapon", "MeleeArmor", "MeleeArmorTwo", "RangeWeapon", "RangeArmor",
        "RangeArmorTwo", "MagicWeapon", "MagicArmor", "MagicArmorTwo", "Pet",         "Cape"};

    // What upgrading from base items takes in all, by [tiers below or tier - 1][starting upgrade level].
    using UpgradeTable = std::array<std::array<double, kMaxUpgradeLevel>, 26>;
    static const UpgradeTable upgradeBaseItemAmounts;
    static const UpgradeTable upgradeDustAmounts;

    // Slots
    static CombatStyles::Styles GetSlotStyle(SlotType slot);
    static bool IsWeaponSlot(SlotType slot);
    static bool IsArmorSlot(SlotType slot);

    // Production and price
    static double GetRequiredLevel(int tier);
    double GetRequiredLevel() const;
    double GetTimer() const;
    double GetExperience() const;
    double GetPrice() const;
    double GetSellPrice() const;

    // Caps on the count held and on the amount ever gained, or kNoCap
    double GetUniqueAmount() const;
    double GetPersistentAmount() const;
    bool IsUniqueCapped() const;

    // What the item adds to the hero while it is equipped
    int GetAttackStat() const;
    int GetAccuracyStat() const;
    int GetCriticalChanceStat() const;
    int GetDefenceStat() const;

    // Experience for each skill from an experience granter
    double GetGrantAmount() const;

    // The id without an upgrade variant's "+level"
    std::string GetRawId() const;

    // What the player does with an item lives in hero/items/. Nothing happens when too few are held.

    // The card's texts (ItemTexts.cpp)
    std::string GetConsumptionString() const;
    std::string GetDescription() const;

    // Using (ItemUse.cpp and ItemCaches.cpp)
    // Runs the one of the seven that the consumption type names.
    void Consume() const;
    void UseItem() const;
    void EatItem() const;
    void DrinkItem() const;
    void EquipItem() const;
    void ActivateItem() const;
    void OpenItem() const;
    void OpenAllItems() const;
    // Hit points from food of that strength, with the talent.
    static int GetHealing(int amount);

    // Selling and scrapping (ItemTrade.cpp). The gain rises from the button.
    void SellItem(double amount, Object& button) const;
    // Gives the gold paid.
    double SellItem(double amount) const;
    void ScrapItemCheck(double amount, Object& button) const;
    double GetScrapAmount(double amount) const;

    // Upgrading (ItemUpgrade.cpp). A recipe is for one piece, and empty at the last level.
    static const Item* GetRequiredDustItem(int level);
    Recipe GetRequiredItemsNeededToUpgrade() const;
    Recipe GetRequiredItemsNeededToUpgradeBase() const;
    bool CanUpgradeItem(double amount, bool equipped) const;
    double GetMaxUpgradeAmount() const;
    void UpgradeItem(double amount, bool upgradeEquipped) const;
    void ShowUpgradeInfo(double amount, bool includeGear) const;

    // Identity
    std::string name;
    std::string itemId;
    int itemSortIndex = 0;
    int itemSection = 0;
    int upgradeLevel = 0;
    int maxUpgradeLevel = 0;
    SkillsList::Skills skill = SkillsList::Skills::None;
    ItemType itemType = ItemType::Default;
    int itemTier = 0;

    // Presentation
    // The one thing that changes after the load: a medal shows its pet in the skin applied.
    mutable Sprite sprite;
    Sprite secondarySprite;
    Color color = Color::White();
    std::string description;
    bool hideInInventory = false;
    bool hideUntilObtained = false;
    bool hideInPrestige = false;

    // Holding
    bool sellable = true;
    bool permanent = false;
    bool canBeBoosted = false;
    double uniqueAmount = kNoCap;
    double persistentAmount = kNoCap;
    PetRarity petMedalRarity = PetRarity::None;

    // Making. The weight is above that of every input, so catching up in its order makes the inputs first.
    std::vector<RequiredItem> requiredItems;
    int weight = 0;
    const Item* recipeFor = nullptr;

    // Using
    bool consumable = false;
    ConsumptionType consumptionType = ConsumptionType::Use;
    int healthRestoreAmount = 0;
    int healthOverhealAmount = 0;
    int boosterTime = 0;
    int boosterAmount = 0;
    double grantAmount = 0;

    // Wearing. The effect and the models are paths of baked art.
    SlotType slotType = SlotType::None;
    std::string weaponEffect;
    std::string weaponModelMale;
    std::string weaponModelFemale;
    std::vector<AudioClip> weaponEffectSounds;
};

}  // namespace tarnwick
