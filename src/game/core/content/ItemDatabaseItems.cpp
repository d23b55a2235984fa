/*
 * Loads the items in passes that depend on each other. First each entry becomes an item plus its
 * upgrade variants, and all of them are stored and indexed by name. Only then are references
 * between items resolved, since an item may name one that is read later. The level-sorted list,
 * the well-known items and the reward weights follow, and the weights need the resolved
 * references.
 */
#include <fmt/core.h>

#include <algorithm>

#include "game/core/content/ContentFile.h"
#include "game/core/content/ItemDatabase.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {

namespace {

using SlotType = Item::SlotType;

// Part of the result, not just a limit: weights grow with each pass, so changing this number
// changes the weight of every item that needs another.
constexpr int kRewardStepPasses = 10;

constexpr std::string_view kItemTypeNames[] = {"Default",   "CapeShardRecipe", "CapeShard",     "XpGranter",
                                               "XpBooster", "ItemBooster",     "WeatherEffect", "LevelGranter"};
constexpr std::string_view kUseNames[] = {"Use", "Eat", "Drink", "Equip", "Activate", "Open", "OpenAll"};

// Both are in sort order: armour from head to foot, elixirs by size.
constexpr SlotType kSortedSlots[] = {SlotType::None,         SlotType::MagicArmor,    SlotType::MagicArmorTwo,
                                     SlotType::MeleeArmor,   SlotType::MeleeArmorTwo, SlotType::RangeArmor,
                                     SlotType::RangeArmorTwo};
// The trailing space makes the size a whole word followed by another, so "Large Elixir" matches
// but "Largest Elixir" does not.
constexpr std::string_view kSortedSizes[] = {"Tiny ", "Small ", "Medium ", "Large "};

// Ties each named pointer of ItemDatabase to a fixed item id. A new pointer needs a row here, or
// it stays null without any error.
constexpr std::pair<const Item * ItemDatabase::*, const char*> kWellKnownItems[] = {
    {&ItemDatabase::gold, "0"},
    {&ItemDatabase::platinum, "1"},
    {&ItemDatabase::slayerTickets, "2"},
    {&ItemDatabase::prestigePearls, "105"},
    {&ItemDatabase::lightParchment, "274"},
    {&ItemDatabase::heavyParchment, "275"},
    {&ItemDatabase::waterRunestone, "276"},
    {&ItemDatabase::earthRunestone, "277"},
    {&ItemDatabase::fireRunestone, "278"},
    {&ItemDatabase::stormRunestone, "279"},
    {&ItemDatabase::apprenticeCape, "280"},
    {&ItemDatabase::journeymanCape, "281"},
    {&ItemDatabase::expertCape, "282"},
    {&ItemDatabase::masterCape, "283"},
    {&ItemDatabase::grandmasterCape, "288"},
    {&ItemDatabase::guildCoin, "305"},
    {&ItemDatabase::guildEnergy, "306"},
    {&ItemDatabase::doublePrestigeToken, "325"},
    {&ItemDatabase::missionRushToken, "324"},
    {&ItemDatabase::candyCorn, "326"},
    {&ItemDatabase::giftBox, "333"},
    {&ItemDatabase::candyHeart, "342"},
    {&ItemDatabase::easterEgg, "370"},
    {&ItemDatabase::talentPrism, "329"},
    {&ItemDatabase::resourceCache, "330"},
    {&ItemDatabase::materialCache, "331"},
    {&ItemDatabase::armorCache, "344"},
    {&ItemDatabase::grayDust, "335"},
    {&ItemDatabase::greenDust, "336"},
    {&ItemDatabase::blueDust, "337"},
    {&ItemDatabase::redDust, "338"},
    {&ItemDatabase::goldDust, "339"},
    {&ItemDatabase::bossRushToken, "340"},
};

// A size word in the name wins over the slot, and the slot wins over the file's own index. "Medium
// Elixir" gives 2, and an item without a size word in slot MeleeArmorTwo gives 4. SlotType::None
// is in the table too, at 0, so the file's index remains only for slots that the table lacks.
int SortIndex(const Item& item) {
    for (int size = 0; size < std::ssize(kSortedSizes); ++size) {
        if (item.name.find(kSortedSizes[size]) != std::string::npos) return size;
    }
    const SlotType* slot = std::ranges::find(kSortedSlots, item.slotType);
    return slot == std::end(kSortedSlots) ? item.itemSortIndex : static_cast<int>(slot - kSortedSlots);
}

void ReadPresentation(Item& item, const ContentEntry& entry) {
    item.sprite = entry.Picture("sprite");
    if (entry.Has("secondarySprite")) item.secondarySprite = entry.Picture("secondarySprite");
    // Without a "color" key the item keeps the colour that a new Item starts with.
    item.color = entry.Tint("color", item.color);
    item.description = entry.Text("description", "");
    item.hideInInventory = entry.Flag("hideInInventory");
    item.hideUntilObtained = entry.Flag("hideUntilObtained");
    item.hideInPrestige = entry.Flag("hideInPrestige");
}

// Without their keys, an item is sellable and its two amounts have no cap. The rarity is stored on
// the medal item, and ReadPet copies it from there to the pet.
void ReadHolding(Item& item, const ContentEntry& entry) {
    item.sellable = entry.Flag("sellable", true);
    item.permanent = entry.Flag("permanent");
    item.canBeBoosted = entry.Flag("canBeBoosted");
    item.uniqueAmount = entry.Number("uniqueAmount", Item::kNoCap);
    item.persistentAmount = entry.Number("persistentAmount", Item::kNoCap);
    item.petMedalRarity = entry.Choice("rarity", kPetRarityNames, PetRarity::None);
}

// The mere presence of "use" makes an item consumable. The consumption type falls back to Use even
// when the key is absent, so it means something only together with `consumable`.
void ReadUse(Item& item, const ContentEntry& entry) {
    item.consumable = entry.Has("use");
    item.consumptionType = entry.Choice("use", kUseNames, Item::ConsumptionType::Use);
    item.healthRestoreAmount = entry.Int("heal", 0);
    item.healthOverhealAmount = entry.Int("overheal", 0);
    item.boosterTime = entry.Int("boosterTime", 0);
    item.boosterAmount = entry.Int("boosterAmount", 0);
    item.grantAmount = entry.Number("grantAmount", 0);
}

void ReadGear(Item& item, const ContentEntry& entry) {
    item.slotType = entry.Choice("slot", Item::kSlotNames, SlotType::None);
    item.maxUpgradeLevel = entry.Int("maxUpgradeLevel", 0);
    if (item.maxUpgradeLevel < 0 || item.maxUpgradeLevel > Item::kMaxUpgradeLevel) {
        entry.Fail(fmt::format("'maxUpgradeLevel' must be 0 to {}, one for each dust", Item::kMaxUpgradeLevel));
    }
    // The highest tier is the last index of upgradeDustAmounts: with 6 entries, tiers 1 to 5 would
    // pass.
    const int highestTier = static_cast<int>(Item::upgradeDustAmounts.size()) - 1;
    // Anything that is worn or can be upgraded needs a real tier, so the fallback of 0 is refused
    // for it. Other items may leave the tier out.
    if (item.slotType != SlotType::None || item.maxUpgradeLevel > 0) {
        if (item.itemTier < 1 || item.itemTier > highestTier)
            entry.Fail(fmt::format("'tier' must be 1 to {}", highestTier));
    }
    item.weaponEffect = entry.Text("effect", "");
    item.weaponModelMale = entry.Text("model", "");
    // One "model" key serves both bodies unless "modelFemale" overrides it.
    item.weaponModelFemale = entry.Text("modelFemale", item.weaponModelMale);
    item.weaponEffectSounds = entry.Clips("sounds");
}

// Everything but the references to other items, which may not have been read yet.
Item ReadItem(const ContentEntry& entry) {
    Item item;
    item.name = entry.Text("name");
    item.itemId = entry.Text("id");
    item.itemSortIndex = entry.Int("sortIndex", 0);
    item.itemSection = entry.Int("section", 0);
    item.skill = entry.Choice("skill", SkillsList::skillNames, SkillsList::Skills::None);
    item.itemType = entry.Choice("type", kItemTypeNames, Item::ItemType::Default);
    item.itemTier = entry.Int("tier", 0);
    ReadPresentation(item, entry);
    ReadHolding(item, entry);
    ReadUse(item, entry);
    ReadGear(item, entry);
    // Overwrites the index read from the file, so it has to come last: SortIndex reads that index,
    // the name, and the slot that ReadGear sets.
    item.itemSortIndex = SortIndex(item);
    return item;
}

// Works on its own copy, so the base item stays unchanged. Level 2 of an item "Oak Bow" with id
// "57" becomes "Oak Bow +2" with id "57+2". All other values, the sort index included, are those
// of the base.
Item UpgradeVariant(Item item, int level) {
    item.upgradeLevel = level;
    item.name += fmt::format(" +{}", level);
    item.itemId += fmt::format("+{}", level);
    item.hideUntilObtained = true;
    return item;
}

}  // namespace

void ItemDatabase::LoadItems() {
    const ContentFiles files(ContentPath("Items"));
    std::vector<ContentEntry> entries;  // Parallel to itemList.
    for (const ContentEntry& family : files.Entries("family")) {
        for (const ContentEntry& entry : family.Members("items")) {
            const Item item = ReadItem(entry);
            // With a maximum of 3, this adds +1, +2 and +3, and the base item follows as the
            // fourth.
            for (int level = 1; level <= item.maxUpgradeLevel; ++level) AddItem(UpgradeVariant(item, level), entry);
            AddItem(item, entry);
            // The base item was added last, so back() is the stored base and not a variant.
            if (item.skill != SkillsList::Skills::None) skillingItems[item.skill].push_back(itemList.back());
            // Gives every item just added the same source entry; in the case of three variants,
            // four slots are filled at once.
            entries.resize(itemList.size(), entry);
        }
    }
    // Variants are linked from the entry of their base, so they get the same needs and the same
    // recipe target.
    for (size_t i = 0; i < itemList.size(); ++i) LinkItem(itemDictionary.Edit(itemList[i]->itemId), entries[i]);
    // "recipeFor" and "needs" are first read in LinkItem, so this check has to wait until linking
    // is done.
    files.RefuseUnknownKeys();

    itemListSortedByLevel = itemList;
    // Pairs compare the level first: (10, 0) comes before (10, 2), and both before (15, 0).
    std::ranges::stable_sort(itemListSortedByLevel, {},
                             [](const Item* item) { return std::pair(item->GetRequiredLevel(), item->upgradeLevel); });
    FindWellKnownItems();
    SetRewardSteps();
    ReportLoaded(itemList.size(), "items");
}

// The name check covers variants too, so an item written as "Oak Bow +1" clashes with the
// generated one. Food that heals nothing only causes a warning and is still added.
void ItemDatabase::AddItem(const Item& item, const ContentEntry& entry) {
    if (GetItemByName(item.name)) entry.Fail("another item has this name");
    if (item.consumptionType == Item::ConsumptionType::Eat && item.healthRestoreAmount <= 0) {
        Printer::Warning(fmt::format("Item {} is edible but does not heal any health.", item.name));
    }
    const Item& stored = itemDictionary.Add(item.itemId, item, entry);
    // The key must view the stored name. The parameter may be a temporary variant, whose name is
    // gone after the call.
    itemsByName[stored.name] = &stored;
    itemList.push_back(&stored);
}

void ItemDatabase::LinkItem(Item& item, const ContentEntry& entry) const {
    if (entry.Has("recipeFor")) item.recipeFor = ResolveItem(entry, entry.Text("recipeFor"));
    if (!entry.Has("needs")) return;
    const ContentEntry needs = entry.Table("needs");
    // Each key of the table is an item name and its value is the count, which may be fractional
    // but not 0 or less.
    for (const std::string& name : needs.Keys()) {
        const double count = needs.Number(name);
        if (count <= 0) entry.Fail(fmt::format("the count of {} must be above 0", name));
        item.requiredItems.push_back({ResolveItem(entry, name), count});
    }
}

// Each pass adds the weight of an item's heaviest input to its own. An item without inputs stays
// at 1. If B needs only A, B goes 2, 3, 4 and ends at 11 after ten passes. If C needs B and is
// listed after it, C goes 3, 6, 10 and ends at 66. The fixed number of passes also ends the loop
// when items need each other.
void ItemDatabase::SetRewardSteps() {
    for (const Item* item : itemList) itemDictionary.Edit(item->itemId).weight = 1;
    for (int pass = 0; pass < kRewardStepPasses; ++pass) {
        // Weights change in place, so list order matters: an item listed after its input already
        // sees that input's new weight in the same pass.
        for (const Item* item : itemList) {
            int heaviest = 0;
            for (const Item::RequiredItem& input : item->requiredItems)
                heaviest = std::max(heaviest, input.item->weight);
            itemDictionary.Edit(item->itemId).weight += heaviest;
        }
    }
}

void ItemDatabase::FindWellKnownItems() {
    for (const auto& [field, id] : kWellKnownItems) {
        this->*field = GetItemById(id);
        // No single entry is to blame for a missing id, so this throws directly instead of calling
        // Fail.
        if (!(this->*field)) throw ContentError(fmt::format("Items: the game needs an item with the id \"{}\"", id));
    }
}

}  // namespace tarnwick
