/*
 * Reads and writes the player's talents, achievements, daily challenges, mail, spin rewards,
 * slayer stages and boss kills. Most are maps or lists keyed by an id, but challenges and spin
 * rewards are stored as rows of text, written and parsed back here. A row is checked when it is
 * read, and one that does not parse gives an empty optional. None of these changes calls
 * UpdateAllInformation.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/IdLists.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/challenges/Challenge.h"

namespace tarnwick {
namespace {

// The enumerators are the column indexes of a stored row, and the last is their count. WriteRow
// must list its values in this order; moving or inserting a column would make rows already stored
// read wrongly.
enum ChallengeColumn { kId, kType, kItem, kCurrent, kRequired, kClaimed, kChallengeColumns };

// Stores "-1" in place of an item id when the challenge has no item.
StringList WriteRow(const Challenge& challenge) {
    return {{challenge.challengeId, NumberText(static_cast<int>(challenge.challengeType)),
             challenge.challengeItem ? challenge.challengeItem->itemId : "-1", NumberText(challenge.currentProgress),
             NumberText(challenge.requiredProgress), challenge.claimed ? "True" : "False"}};
}

std::optional<Challenge> ReadChallenge(const std::vector<std::string>& row) {
    // A longer row is accepted and its extra columns are ignored.
    if (row.size() < kChallengeColumns) return {};
    const std::optional<int> type = ParseInt(row[kType]);
    const std::optional<int> current = ParseCount(row[kCurrent]);
    const std::optional<int> required = ParseCount(row[kRequired]);
    const std::string claimed = ToLower(Trim(row[kClaimed]));
    // Any claimed text other than true or false, in whatever case, rejects the whole row instead
    // of counting as unclaimed.
    if (!type || !current || !required || (claimed != "true" && claimed != "false")) return {};

    const Challenge challenge{row[kId],
                              static_cast<Challenge::ChallengeType>(*type),
                              ItemDatabase::instance->GetItemById(row[kItem]),
                              *current,
                              *required,
                              claimed == "true"};
    // One whose item has left the game could never be finished.
    const bool needsItem = challenge.challengeType == Challenge::ChallengeType::COLLECTION ||
                           challenge.challengeType == Challenge::ChallengeType::DONATION;
    // Challenges of the other types are let through with a null item, so readers must test
    // challengeItem.
    if (needsItem && !challenge.challengeItem) return {};
    return challenge;
}

// The test for an empty row must come first, since reading its first column would be out of
// bounds.
bool HasId(const StringList& row, const std::string& id) { return !row.list.empty() && row.list[kId] == id; }

}  // namespace

double PlayerManager::GetTalentRank(const std::string& talentId) const { return player.talents.Get(talentId); }

double PlayerManager::GetTalentBonus(const std::string& talentId, double value) const {
    // Gives only the extra part, not the value plus the extra; GetSaleValue adds it to the value
    // itself.
    return value * GetTalentRank(talentId) * Talent::kSharePerRank;
}

void PlayerManager::AddTalent(const std::string& talentId) {
    // The rank is read as a double, so adding 1 cannot overflow an int before the result is
    // brought back into range.
    player.talents[talentId] = SaturateToInt(GetTalentRank(talentId) + 1);
}

void PlayerManager::RemoveTalent(const std::string& talentId) {
    // Rank 0 stays 0, and the talent keeps its entry in the map.
    player.talents[talentId] = std::max(0, SaturateToInt(GetTalentRank(talentId) - 1));
}

void PlayerManager::AddAchievementClaimed(const std::string& achievementId, double value) {
    player.achievements[achievementId] = value;
}

double PlayerManager::GetAchievement(const std::string& achievementId) const {
    return player.achievements.Get(achievementId);
}

void PlayerManager::AddDailyChallenge(const Challenge& challenge) { player.challenges.push_back(WriteRow(challenge)); }

void PlayerManager::UpdateDailyChallenge(const Challenge& challenge) {
    // Changes nothing when no row has the id; a new challenge has to go through AddDailyChallenge.
    for (StringList& row : player.challenges) {
        if (HasId(row, challenge.challengeId)) row = WriteRow(challenge);
    }
}

std::optional<Challenge> PlayerManager::GetDailyChallenge(int challengeId) {
    const std::string id = NumberText(challengeId);
    const auto row = std::ranges::find_if(player.challenges, [&](const StringList& each) { return HasId(each, id); });
    if (row == player.challenges.end()) return {};
    std::optional<Challenge> challenge = ReadChallenge(row->list);
    // A row that cannot be read is dropped, which is why this getter is not const. The result does
    // not refer to the row, so returning it after the erase is sound.
    if (!challenge) player.challenges.erase(row);
    return challenge;
}

bool PlayerManager::ReadMail(const std::string& mailId) const { return Contains(player.readMail, mailId); }

void PlayerManager::AddReadMail(const std::string& mailId) { AddOnce(player.readMail, mailId); }

void PlayerManager::AddSpinReward(const Item& item, int amount) {
    player.spinRewards.push_back({{item.itemId, NumberText(amount)}});
}

std::optional<Item::RequiredItem> PlayerManager::GetSpinReward(int slot) const {
    if (slot < 0 || slot >= std::ssize(player.spinRewards)) return {};
    const std::vector<std::string>& row = player.spinRewards[slot].list;
    // The size test also covers row[0] below, so a short row gives no reward before either column
    // is read.
    const std::optional<int> amount = row.size() < 2 ? std::nullopt : ParseCount(row[1]);
    if (!amount) return {};
    // The item is null when the database does not know the id, even though the optional holds a
    // value.
    return Item::RequiredItem{ItemDatabase::instance->GetItemById(row[0]), static_cast<double>(*amount)};
}

void PlayerManager::SetBestSlayerStages(int tier, int stage) {
    // With a best of 4, reaching stage 3 leaves 4 and reaching stage 6 stores 6.
    player.slayerStages[tier] = std::max(stage, player.slayerStages.Get(tier, stage));
}

int PlayerManager::GetBestSlayerStages(int tier) const { return player.slayerStages.Get(tier); }

void PlayerManager::AddBossKillCount(int tier, int kills) {
    // Takes the number of new kills, not a new total: 10 on record and 3 passed in gives 13.
    player.bossKills[tier] = SaturatingAdd(GetBossKillCount(tier), kills);
}

int PlayerManager::GetBossKillCount(int tier) const { return player.bossKills.Get(tier); }

}  // namespace tarnwick
