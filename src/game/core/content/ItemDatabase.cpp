/*
 * Builds the game's content definitions from content files and answers lookups by id, name or
 * skill. Each loader turns the entries of one content kind into structs, stores them in an owning
 * Definitions container, and appends the stored element's address to a public list. The
 * constructor runs the loaders in sequence, with items first, because enchants find their
 * materials by item name. A reference that cannot be resolved is reported through the entry that
 * made it.
 */
#include "game/core/content/ItemDatabase.h"

#include <fmt/core.h>

#include "game/ui/feedback/Printer.h"

namespace tarnwick {

namespace {

constexpr std::string_view kEnchantTypeNames[] = {"Armor", "Weapon"};
constexpr std::string_view kEffectParentNames[] = {"Player", "Monster"};

// An absent key gives a default effect, so enchants need not have one. A present key must name an
// animation whose sheet has a Count above 0, otherwise the entry fails while loading.
Enchant::Effect ReadEffect(const ContentEntry& enchant, std::string_view key) {
    if (!enchant.Has(key)) return {};
    const ContentEntry entry = enchant.Table(key);
    const std::string animation = entry.Text("animation");
    if (SpriteSheet::Find(animation).Count() == 0) entry.Fail("there is no sheet " + animation);
    return {animation, entry.Choice<Enchant::Effect::SpawnParent>("on", kEffectParentNames), entry.Clip("sound")};
}

// Takes the database so that material names become pointers to its items; the items must already
// be loaded. "chance" and "activeTime" fall back to 0, while the two modifiers are read without a
// fallback.
Enchant ReadEnchant(const ContentEntry& entry, const ItemDatabase& items) {
    Enchant enchant{.enchantId = entry.Text("id"),
                    .enchantName = entry.Text("name"),
                    .description = entry.Text("description"),
                    .enchantSprite = entry.Picture("sprite"),
                    .color = entry.Tint("color", Color::White()),
                    .enchantType = entry.Choice<Enchant::EnchantType>("type", kEnchantTypeNames),
                    .enchantModifier = static_cast<float>(entry.Number("modifier")),
                    .enchantGearModifier = static_cast<float>(entry.Number("gearModifier")),
                    .enchantWholeNumberBonus = entry.Flag("wholeNumberBonus"),
                    .enchantBonusTag = entry.Text("bonusTag"),
                    .enchantPercentageTag = entry.Flag("percentage"),
                    .chance = static_cast<float>(entry.Number("chance", 0)),
                    .activeTime = static_cast<float>(entry.Number("activeTime", 0)),
                    .activationEffect = ReadEffect(entry, "effect"),
                    .unleashEffect = ReadEffect(entry, "unleashEffect")};
    // Order is kept and nothing is merged, so a material listed twice is pushed twice.
    for (const std::string& name : entry.Texts("materials")) {
        enchant.enchantRequiredMaterials.push_back(items.ResolveItem(entry, name));
    }
    return enchant;
}

// A talent may require only those written above it, which rules out loops.
Talent ReadTalent(const ContentEntry& entry, Talent::Tree tree, const std::vector<const Talent*>& earlier) {
    Talent talent{.name = entry.Text("name"),
                  .id = entry.Text("id"),
                  .description = entry.Text("description"),
                  .sprite = entry.Picture("sprite"),
                  .maxRank = entry.Int("maxRank"),
                  .tree = tree};
    for (const std::string& name : entry.Texts("requires")) {
        // Matching is by name, not by id. The list passed in is the whole talentList so far, so a
        // talent may also require one from a tree that was read before its own.
        const Talent* required = FindBy(earlier, &Talent::name, name);
        if (!required) entry.Fail(fmt::format("there is no earlier talent \"{}\"", name));
        talent.requiredTalents.push_back(required);
    }
    return talent;
}

}  // namespace

ItemDatabase::ItemDatabase() {
    // Has to run before LoadEnchants, which looks materials up in the name index that this fills.
    LoadItems();
    LoadTools();
    LoadEnchants();
    LoadTalents();
    LoadGuildTalents();
}

const Item* ItemDatabase::GetItemById(const std::string& id) const { return itemDictionary.Find(id); }

// The match is exact. Upgrade variants are indexed under their own names, so "Oak Bow" and "Oak
// Bow +1" are separate hits.
const Item* ItemDatabase::GetItemByName(std::string_view name) const {
    const auto found = itemsByName.find(name);
    return found == itemsByName.end() ? nullptr : found->second;
}

const Tool* ItemDatabase::GetToolByName(std::string_view name) const { return FindBy(toolList, &Tool::name, name); }

const Tool* ItemDatabase::GetToolOfSkill(SkillsList::Skills skill) const {
    return FindBy(toolList, &Tool::skill, skill);
}

const Talent* ItemDatabase::GetTalentById(const std::string& id) const { return talents.Find(id); }

const Enchant* ItemDatabase::GetEnchantById(const std::string& id) const { return enchantDictionary.Find(id); }

const GuildTalent* ItemDatabase::GetGuildTalent(int id) const { return guildTalentDictionary.Find(id); }

// Callers use the result without a null check, as ReadItemOffer does when it reads the item's
// name, so they rely on Fail not returning.
const Item* ItemDatabase::ResolveItem(const ContentEntry& entry, std::string_view name) const {
    const Item* item = GetItemByName(name);
    if (!item) entry.Fail(fmt::format("there is no item \"{}\"", name));
    return item;
}

void ItemDatabase::ReportLoaded(size_t count, std::string_view what) {
    Printer::Print(fmt::format("Loaded: {} {}", count, what));
}

void ItemDatabase::LoadTools() {
    ReadContent("Tools", "tool", [this](const ContentEntry& entry) {
        const Tool tool{.name = entry.Text("name"),
                        .toolId = entry.Text("id"),
                        .skill = entry.Choice<SkillsList::Skills>("skill", SkillsList::skillNames),
                        .sprite = entry.Picture("sprite")};
        // The list keeps the address of the element that Add stored, not of the local `tool`,
        // which is gone when the lambda ends.
        toolList.push_back(&tools.Add(tool.toolId, tool, entry));
    });
    ReportLoaded(toolList.size(), "tools");
}

void ItemDatabase::LoadEnchants() {
    ReadContent("Enchants", "enchant", [this](const ContentEntry& entry) {
        // The database is still being constructed here, but ReadEnchant only calls ResolveItem on
        // it, and that needs just the item index.
        enchantList.push_back(&enchantDictionary.Add(entry.Text("id"), ReadEnchant(entry, *this), entry));
    });
    ReportLoaded(enchantList.size(), "enchants");
}

void ItemDatabase::LoadTalents() {
    ReadContent("Talents", "tree", [this](const ContentEntry& treeEntry) {
        const auto tree = treeEntry.Choice<Talent::Tree>("name", Talent::kTreeNames);
        for (const ContentEntry& entry : treeEntry.Entries("talent")) {
            // ReadTalent runs before push_back, so talentList holds only what was read before this
            // talent. With A, B and C in that order, C may require A or B, but B fails if it names
            // C or itself.
            talentList.push_back(&talents.Add(entry.Text("id"), ReadTalent(entry, tree, talentList), entry));
        }
    });
    ReportLoaded(talentList.size(), "talents");
}

void ItemDatabase::LoadGuildTalents() {
    ReadContent("GuildTalents", "talent", [this](const ContentEntry& entry) {
        // The id is read as a whole number here, unlike the text ids of the other kinds, and is
        // the key for GetGuildTalent. "requiredPoints" falls back to 0.
        const GuildTalent talent{.name = entry.Text("name"),
                                 .id = entry.Int("id"),
                                 .description = entry.Text("description"),
                                 .sprite = entry.Picture("sprite"),
                                 .maxRank = entry.Int("maxRank"),
                                 .requiredPoints = entry.Int("requiredPoints", 0)};
        guildTalentList.push_back(&guildTalentDictionary.Add(talent.id, talent, entry));
    });
    ReportLoaded(guildTalentList.size(), "guild talents");
}

}  // namespace tarnwick
