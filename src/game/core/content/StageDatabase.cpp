/*
 * Builds the stage list from the content entries. Each entry becomes a Stage with its enemies and
 * one difficulty level for each tier, and its drops are then spread over those levels. The item
 * database must be filled before this one, because each drop is resolved to an item while the
 * stage is being read.
 */
#include "game/core/content/StageDatabase.h"

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"

namespace tarnwick {

namespace {

constexpr std::string_view kTypeNames[] = {"Monsters", "Boss", "GuildBoss"};

EnemyTemplate ReadEnemy(const ContentEntry& entry) {
    return {.enemyName = entry.Text("name"),
            .behaviour = entry.Text("behaviour", "SlayerMonster"),
            .sheet = entry.Text("sheet"),
            .weakAgainst = entry.Choice("weakAgainst", CombatStyles::kNames, CombatStyles::Styles::None),
            .attackSounds = entry.Clips("sounds")};
}

// A drop's `max` gives its largest amount at each difficulty; 0 leaves the drop out of that one.
void ReadDrop(const ContentEntry& entry, const ItemDatabase& items, std::vector<EnemyGroup::DifficultyLevel>& levels) {
    const Item* item = items.ResolveItem(entry, entry.Text("item"));
    const auto chance = static_cast<float>(entry.Number("chance"));
    const auto least = static_cast<float>(entry.Number("min", 1));
    const std::vector<double> most = entry.Numbers("max");
    // The loop below reads `most` by the index of a level, so both lists must have the same
    // length.
    if (most.size() != levels.size()) entry.Fail("'max' needs one amount for each of the stage's tiers");
    for (size_t i = 0; i < levels.size(); ++i) {
        // With tiers 1, 5, 10 and `max` 0, 3, 8, the first level lacks the item and the other two
        // drop up to 3 and up to 8.
        if (most[i] > 0) levels[i].drops.push_back({item, chance, least, static_cast<float>(most[i])});
    }
}

EnemyGroup ReadEnemyGroup(const ContentEntry& entry, const ItemDatabase& items) {
    EnemyGroup group{.enemyGroupType = entry.Choice<EnemyGroup::EnemyGroupType>("type", kTypeNames),
                     .noWeakness = entry.Flag("noWeakness")};
    for (const ContentEntry& enemy : entry.Entries("enemies")) group.enemies.push_back(ReadEnemy(enemy));
    for (const double tier : entry.Numbers("tiers")) {
        if (tier < 1) entry.Fail("'tiers' must be 1 or more");
        group.difficulties.push_back({SaturateToInt(tier)});
    }
    if (group.enemies.empty() || group.difficulties.empty()) entry.Fail("a stage needs 'enemies' and 'tiers'");
    // Drops come last because ReadDrop adds to the difficulty levels, which must all exist by
    // then.
    for (const ContentEntry& drop : entry.Entries("drops")) ReadDrop(drop, items, group.difficulties);
    return group;
}

Stage ReadStage(const ContentEntry& entry, const ItemDatabase& items) {
    Stage stage{.stageId = entry.Text("id"),
                .stageName = entry.Text("name"),
                .stageIcon = entry.Picture("icon"),
                .backdrop = entry.Text("backdrop"),
                .spawnMonstersInOrder = entry.Flag("inOrder"),
                .autoTapperPrice = entry.Int("autoTapperPrice", 0),
                .enemyGroup = ReadEnemyGroup(entry, items)};
    // The first tier listed, not the lowest one. ReadEnemyGroup has checked that there is one.
    stage.stageTier = stage.enemyGroup.difficulties.front().tier;
    return stage;
}

}  // namespace

StageDatabase::StageDatabase(const ItemDatabase& items) {
    ReadContent("Stages", "stage", [&](const ContentEntry& entry) {
        // The list points at the entries that `stages` owns, so they must not move once they are
        // added.
        stageList.push_back(&stages.Add(entry.Text("id"), ReadStage(entry, items), entry));
    });
}

const Stage* StageDatabase::GetStageById(const std::string& id) const { return stages.Find(id); }

}  // namespace tarnwick
