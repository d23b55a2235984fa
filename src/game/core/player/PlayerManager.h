#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/content/Item.h"
#include "game/core/content/Pet.h"
#include "game/core/player/Player.h"

namespace tarnwick {

class SkillElementObject;
struct Challenge;
struct Enchant;
struct Mission;
struct Tool;

// Owns the live record and every rule that changes it. Each group below has a source file of its own.
// No rule here applies boosters, talents or the pearl boost to a gain: the caller has done so.
class PlayerManager : public Component, public Single<PlayerManager> {
public:
    using Skills = SkillsList::Skills;
    using SlotType = Item::SlotType;
    using PetSkin = Pet::PetSkin;

    // A new record until one is loaded.
    Player player;
    bool initialized = false;
    bool inCombat = false;
    bool viewingAd = false;
    // The fraction by which the hastening enchant strengthens the tools.
    float timerReductionModifier = 0;

    // Start and repair (PlayerStart.cpp)
    // False, with the live record untouched, when a newer version of the app saved this one.
    bool SetPlayer(Player record);
    // Readies the record for play, after every load and every return to the app.
    void StartPlayer();
    void UpdateAllInformation();
    void SetSkillElements();
    bool IsTester() const;
    bool Guilded() const;

    // Inventory (PlayerInventory.cpp)
    double GetItemCount(const Item& item) const;
    double GetItemCountIncludeGear(const Item& item) const;
    // Gives the amount that the item's caps let through.
    double AddItem(const Item& item, double amount);
    void RemoveItem(const Item& item, double amount);
    // Takes the price when it is held in full, and nothing otherwise.
    bool Pay(const Item& currency, double price);
    // Past every cap and side effect, for handing back what a prestige keeps.
    void AddItemRaw(const Item& item, double amount);
    double GetPersistentItemsGained(const Item& item) const;
    // What a sale pays, with the talent and the pearl boost.
    double GetSaleValue(const Item& item, double amount) const;
    void SellItem(const Item& item, double amount, const Item& currency);
    void AddDailyPurchase(const Item& item, double count);
    double GetDailyPurchaseCount(const Item& item) const;
    bool GetItemJunk(const Item& item) const;
    bool GetItemFavorite(const Item& item) const;
    void ToggleItemJunk(const Item& item);
    void ToggleItemFavorite(const Item& item);
    bool HasJunk() const;
    double GetTotalPrestigePearls() const { return player.prestigePearls; }
    void AddOutfit(int outfitId);
    void RemoveOutfit(int outfitId);
    void AddHat(int hatId);
    void RemoveHat(int hatId);
    void ToggleQuickSlotFood(const Item& item);
    bool HasRequiredItems(const Item& item, bool includeEquipped) const;
    bool HasRequiredItems(const Item& item, double multiplier, bool includeEquipped) const;
    // -1 for an item that needs no inputs.
    double CanMakeAmount(const Item& item) const;
    double CanMakeAmount(const std::vector<Item::RequiredItem>& recipe) const;

    // Experience (PlayerExperience.cpp)
    double GetExp(Skills skill) const;
    double GetLevel(Skills skill) const;
    double GetLevelFromExperience(Skills skill) const;
    double GetHighestSkillLevelReached(Skills skill) const;
    // True when the level rose.
    bool AddExp(Skills skill, double amount);
    void SetLevel(Skills skill, double level);
    void UpdateSkillLevels();
    double GetTotalLevel() const;
    double GetHighestSkillLevel() const;
    double GetLowestSkillLevel() const;
    void AddPlayerXp(double amount);

    // Boosters, node timers and the time away (PlayerTimers.cpp)
    void AddBoost(const Item& booster);
    void RemoveBoost(const Item& booster);
    void UpdateBoosts(int seconds);
    // The multiplier of the running boosters of that type; 1 without any.
    int GetActiveBooster(Item::ItemType type) const;
    bool GetBoostActive(const Item& booster) const;
    // Seconds until the first booster of that type runs out; 0 without any.
    int GetLowestActiveBooster(Item::ItemType type) const;
    void RemoveActiveBoosters(Item::ItemType type);
    void AddItemTimer(const Item& item, double seconds);
    void IncreaseItemTimer(const Item& item, double seconds);
    void RemoveItemTimer(const Item& item);
    // The date text at which the node's cycle ends; null when none runs.
    const std::string* GetItemTimer(const Item& item) const;
    const Item* GetItemFromTimer(const std::string& key) const;
    int GetTemporaryElement(const Item& item) const;
    void AddTemporaryElement(const Item& item, int amount);
    void RemoveTemporaryElement(const Item& item, int amount);
    // The most seconds away that count.
    double GetOfflineTimer() const;
    double GetTimeOffline() const;

    // Nodes, stages, workers, tools and tickets (PlayerElements.cpp)
    static std::string ItemKey(const std::string& itemId);
    static std::string StageKey(const std::string& stageId);
    bool ResourceElementUnlocked(const std::string& itemId) const;
    bool StageElementUnlocked(const std::string& stageId) const;
    bool ItemAutoUnlocked(const Item& item) const;
    bool StageAutoUnlocked(const std::string& stageId) const;
    bool ItemAutoActive(const Item& item) const;
    bool StageAutoActive(const std::string& stageId) const;
    void UnlockSkillElement(const std::string& key);
    void UnlockAuto(const std::string& key);
    void SetAutos(const std::string& key, bool state);
    bool SkillActive(Skills skill) const;
    bool SkillCompletelyActive(Skills skill) const;
    std::vector<SkillElementObject*> GetSkillElementsToUnlock(Skills skill) const;
    bool HasSkillElementToUnlock(Skills skill) const;
    int GetWorkers(const Item& item) const;
    void AddWorkers(const Item& item, int count);
    void RemoveWorkers(const Item& item, int count);
    void ResetWorkers();
    // Enters a tool that the record does not know yet at level 0.
    double GetToolLevel(const Tool& tool);
    double GetHighestToolLevel() const;
    double GetLowestToolLevel() const;
    void UpgradeTool(const Tool& tool, int amount);
    double GetSlayerTicketCost(int amount) const;
    void PurchaseSlayerTicket(int amount);

    // Equipment and what it adds up to (PlayerEquipment.cpp)
    const Item* GetItemInSlot(SlotType slot) const;
    void EquipItem(const Item& item);
    void UnequipItem(const Item& item);
    void UnequipAllItems();
    // Weapons and armour only: a worn cape does not count.
    bool HasItemEquipped(const Item& item) const;
    void UpdateCombatStats();
    int GetRawAttack(SlotType slot) const;
    int GetRawAccuracy(SlotType slot) const;
    int GetRawDefence(SlotType slot) const;
    int GetAttack(CombatStyles::Styles style) const;
    int GetAccuracy(CombatStyles::Styles style) const;
    int GetHighestAttack() const;
    int GetLowestAccuracy() const;
    const Item* GetWeapon(CombatStyles::Styles style) const;
    // Paths of baked art; empty without a weapon.
    std::string GetWeaponEffect(CombatStyles::Styles style) const;
    std::string GetWeaponModel(CombatStyles::Styles style) const;
    // 0 for none, up to 5.
    int GetCurrentCape() const;
    const Item* GetNextCape() const;
    double GetLowestCapeRequirement() const;
    void RestoreHp(int amount);

    // The hero in a fight (PlayerCombat.cpp)
    void DoDamage();
    void BeDamaged(double rawAmount, bool ignoresArmor);
    void Die();
    void PlayCombatText(double amount, Color color);

    // Enchants (PlayerEnchants.cpp)
    void AddEnchant(const Enchant& enchant, int rank);
    int GetEnchantLevel(const Enchant& enchant) const;
    // The caller takes the materials.
    void UpgradeEnchant(const Enchant& enchant);
    bool HasMaterialsToUpgradeEnchant(const Enchant& enchant) const;
    void ApplyEnchant(SlotType slot, const Enchant* enchant);
    void RemoveEnchant(SlotType slot);
    void ValidateEnchantSlots();
    // Slot ids in the record's order: each that names the same enchant as one before it is cleared, so that the
    // enchant keeps the first of those slots.
    static void KeepEachEnchantOnce(std::span<std::string* const> slotIds);
    const Enchant* GetAppliedEnchant(SlotType slot) const;
    int GetAppliedEnchantLevel(SlotType slot) const;
    bool HasEnchantEquipped(const Enchant& enchant) const;
    SlotType GetEnchantSlot(const Enchant& enchant) const;
    // The enchant is owned, fits the slot and is not in use.
    bool CanApplyEnchant(const Enchant& enchant, SlotType slot) const;
    bool HasEnchantForSlot(SlotType slot) const;

    // Pets and their skins (PlayerPets.cpp)
    static std::string PetSkinKey(const Pet& pet, const PetSkin& skin);
    int GetPetBoost() const;
    void EquipPet(const Pet& pet);
    void UnequipPet();
    void AddPetSkin(const Pet& pet, const PetSkin& skin);
    void RemovePetSkin(const Pet& pet, const PetSkin& skin);
    bool HasPetSkin(const Pet& pet, const PetSkin& skin) const;
    void ApplyPetSkin(const Pet& pet, const PetSkin& skin);
    bool HasPetSkinApplied(const Pet& pet, const PetSkin& skin) const;
    // These two serve other players' records as well. The icon is empty when no pet is active.
    static PetSkin GetPetSkin(const Player& record, const Pet& pet);
    static Sprite GetActivePetSkin(const Player& record);

    // Pet missions (PlayerMissions.cpp)
    void AddMission(const Mission& mission);
    // A fresh mission, not yet stored, when the slot's row is broken or starts in the future.
    Mission GetMission(int slot);
    void RemoveMission(int slot);
    bool PetOnMission(const Pet& pet) const;
    // Seconds; -1 when no mission is under way.
    double GetSoonestMissionCompletion() const;

    // The small records of other features (PlayerFeatures.cpp)
    double GetTalentRank(const std::string& talentId) const;
    // What the talent adds to `value` at its usual share for each rank; not rounded.
    double GetTalentBonus(const std::string& talentId, double value) const;
    void AddTalent(const std::string& talentId);
    void RemoveTalent(const std::string& talentId);
    void AddAchievementClaimed(const std::string& achievementId, double value);
    double GetAchievement(const std::string& achievementId) const;
    void AddDailyChallenge(const Challenge& challenge);
    void UpdateDailyChallenge(const Challenge& challenge);
    // Drops the challenge's row when it cannot be read.
    std::optional<Challenge> GetDailyChallenge(int challengeId);
    bool ReadMail(const std::string& mailId) const;
    void AddReadMail(const std::string& mailId);
    void AddSpinReward(const Item& item, int amount);
    // The wheel slot's stored item, null when it no longer exists, and amount; nothing when the row is broken.
    std::optional<Item::RequiredItem> GetSpinReward(int slot) const;
    void SetBestSlayerStages(int tier, int stage);
    int GetBestSlayerStages(int tier) const;
    void AddBossKillCount(int tier, int kills);
    int GetBossKillCount(int tier) const;

    // The daily and weekly resets (PlayerDailies.cpp)
    void CheckDailies();

private:
    void Update() override { CheckDailyCycle(); }
    void CatchUp();
    void UpdateLoop();
    void UpdateTimerReduction();

    void ValidateInventory();
    void ValidateOutfits();
    void ValidateMissionLists();
    void ApplyPetSkins();

    double AddPersistentItemsGained(const Item& item, double amount);
    void HandleSpecialItemAcquire(const Item& item);
    void HandleMedalChange(const Item& medal, double oldCount);

    void CheckDailyCycle();
    void StartNewDay();
    void GenerateNewDailyEnchants();
    void GenerateNewDailyPetSkins();

    int xpBoost = 1;
    int itemBoost = 1;
};

}  // namespace tarnwick
