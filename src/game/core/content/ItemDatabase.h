/*
 * Declares the owner of the item, tool, enchant, talent and shop definitions. The private
 * containers hold the objects, while the public lists and named pointers only refer to them and
 * must not outlive the database. The constructor fills all of these but shopItemList, which
 * LoadShopItems fills once the pets exist.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Single.h"
#include "game/core/content/Definitions.h"
#include "game/core/content/Enchant.h"
#include "game/core/content/GuildTalent.h"
#include "game/core/content/Item.h"
#include "game/core/content/ShopItem.h"
#include "game/core/content/Talent.h"
#include "game/core/content/Tool.h"

namespace tarnwick {

class PetDatabase;

// Owns the definitions of assets/content/ and shares them read-only. GameContent builds it.
class ItemDatabase : public Single<ItemDatabase> {
public:
    // When this returns, the named item pointers below are all set, because FindWellKnownItems
    // throws if one of their ids is missing.
    ItemDatabase();

    // A step of its own, because offers name pets and pets name items.
    void LoadShopItems(const PetDatabase& pets);

    // Each gives null when nothing matches.
    const Item* GetItemById(const std::string& id) const;
    const Item* GetItemByName(std::string_view name) const;
    const Tool* GetToolByName(std::string_view name) const;
    const Tool* GetToolOfSkill(SkillsList::Skills skill) const;
    const Talent* GetTalentById(const std::string& id) const;
    const Enchant* GetEnchantById(const std::string& id) const;
    const GuildTalent* GetGuildTalent(int id) const;

    // The item that a content file refers to by name; the entry is blamed when there is none.
    const Item* ResolveItem(const ContentEntry& entry, std::string_view name) const;

    // Each item's upgrade variants stand just ahead of it.
    std::vector<const Item*> itemList;
    // The same pointers as itemList, ordered by required level and then by upgrade level; ties
    // keep their itemList order.
    std::vector<const Item*> itemListSortedByLevel;
    // Holds base items only, without their upgrade variants. A skill that no item names has no key
    // here, so `at` would throw for it.
    std::map<SkillsList::Skills, std::vector<const Item*>> skillingItems;
    std::vector<const Tool*> toolList;
    // Empty until LoadShopItems has run.
    std::vector<const ShopItem*> shopItemList;
    std::vector<const Enchant*> enchantList;
    // In reading order, so a talent stands after all those it requires.
    std::vector<const Talent*> talentList;
    std::vector<const GuildTalent*> guildTalentList;

    // The items that rules name
    const Item* gold = nullptr;
    const Item* platinum = nullptr;
    const Item* slayerTickets = nullptr;
    const Item* prestigePearls = nullptr;
    const Item* lightParchment = nullptr;
    const Item* heavyParchment = nullptr;
    const Item* waterRunestone = nullptr;
    const Item* earthRunestone = nullptr;
    const Item* fireRunestone = nullptr;
    const Item* stormRunestone = nullptr;
    const Item* apprenticeCape = nullptr;
    const Item* journeymanCape = nullptr;
    const Item* expertCape = nullptr;
    const Item* masterCape = nullptr;
    const Item* grandmasterCape = nullptr;
    const Item* guildCoin = nullptr;
    const Item* guildEnergy = nullptr;
    const Item* doublePrestigeToken = nullptr;
    const Item* missionRushToken = nullptr;
    const Item* candyCorn = nullptr;
    const Item* giftBox = nullptr;
    const Item* candyHeart = nullptr;
    const Item* easterEgg = nullptr;
    const Item* talentPrism = nullptr;
    const Item* resourceCache = nullptr;
    const Item* materialCache = nullptr;
    const Item* armorCache = nullptr;
    const Item* grayDust = nullptr;
    const Item* greenDust = nullptr;
    const Item* blueDust = nullptr;
    const Item* redDust = nullptr;
    const Item* goldDust = nullptr;
    const Item* bossRushToken = nullptr;

private:
    static void ReportLoaded(size_t count, std::string_view what);

    void LoadItems();
    void AddItem(const Item& item, const ContentEntry& entry);
    // Const because it only looks items up; the item it changes is handed in by the caller.
    void LinkItem(Item& item, const ContentEntry& entry) const;
    // Needs the requiredItems that LinkItem fills in.
    void SetRewardSteps();
    void FindWellKnownItems();
    void LoadTools();
    void LoadEnchants();
    void LoadTalents();
    void LoadGuildTalents();

    Definitions<Item> itemDictionary;
    // The keys are views of the names inside the stored items. Renaming a stored item, or moving
    // it, would break the lookup.
    std::unordered_map<std::string_view, const Item*> itemsByName;
    Definitions<Tool> tools;
    // A deque, because emplace_back leaves existing elements where they are. A vector could move
    // them and leave the pointers in shopItemList dangling.
    std::deque<ShopItem> shopItems;
    Definitions<Enchant> enchantDictionary;
    Definitions<Talent> talents;
    Definitions<GuildTalent, int> guildTalentDictionary;
};

}  // namespace tarnwick
