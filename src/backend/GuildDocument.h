#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

// A guild's state, and the one cloud function that reads and changes it.
namespace tarnwick::backend {

inline constexpr const char* kGuildFunction = "getGuild";

// The account that is in every guild, so that its memberships list them all. It also speaks the join and leave lines.
inline constexpr const char* kDefaultAccountMasterId = "0000000000000001";
inline constexpr const char* kDefaultAccountTitleId = "0000000000000002";

inline constexpr int kMaxGuildPlayers = 20;
inline constexpr int kMaxGuildRequirement = 100;
inline constexpr int kGuildBossHpPerLevel = 100000;

// In characters. Longer texts are refused.
inline constexpr int kMaxGuildNameLength = 32;
inline constexpr int kMaxGuildDetailLength = 200;
inline constexpr int kMaxChatLineLength = 300;

struct GuildChatMessage {
    // A master id.
    std::string sender;
    std::string message;
    std::string timestamp;
    JSON_FIELDS(sender, message, timestamp)
};

// The default account's lines.
GuildChatMessage JoinLine(const std::string& username, std::string timestamp);
GuildChatMessage LeaveLine(const std::string& username, std::string timestamp);

struct GuildWorkOrder {
    std::string itemId;
    double amount = 0;
    double requiredAmount = 0;
    JSON_FIELDS(itemId, amount, requiredAmount)
};

// The function's result. Dates are "MM/dd/yyyy HH:mm:ss" in UTC.
struct GuildDocument {
    std::string guildId;
    std::string guildName;
    std::string guildMessage;
    // The last daily reset; empty before the first.
    std::string guildTime;
    std::string guildDescription;
    // True when anybody may join without applying.
    bool guildPrivacy = false;
    int guildSize = 0;
    int guildXp = 0;
    int guildBossLevel = 1;
    int guildBossHp = kGuildBossHpPerLevel;
    // The date sent by the member who is fighting the boss.
    std::string guildBossLock;
    int guildRequirement = 0;
    // Oldest first. Only members get it.
    std::vector<GuildChatMessage> guildChatMessages;
    std::vector<GuildWorkOrder> guildWorkOrders;
    // Ranks by talent id.
    std::vector<int> guildTalents;
    std::string guildTalentsReset;
    JSON_FIELDS(guildId, guildName, guildMessage, guildTime, guildDescription, guildPrivacy, guildSize, guildXp,
                guildBossLevel, guildBossHp, guildBossLock, guildRequirement, guildChatMessages, guildWorkOrders,
                guildTalents, guildTalentsReset)
};

// All that the backend reads of a member record.
struct GuildMemberIds {
    std::string playerMasterId;
    std::string playerTitleId;
    JSON_FIELDS(playerMasterId, playerTitleId)
};

struct GuildTalentRaise {
    int Id = 0;
    int MaxRank = 0;
    JSON_FIELDS(Id, MaxRank)
};

inline constexpr const char* kReleaseBossLock = "-1";

// The function's parameter: the guild's id and the keys of one operation. The id alone reads the document.
struct GuildCall {
    // A member record, as an object.
    std::optional<RawJson> Caller;
    std::string GuildId;
    // Loading. The backend knows these three itself and takes no notice of the values.
    std::optional<std::string> SetGuildId;
    std::optional<std::string> SetGuildName;
    std::optional<int> SetGuildSize;
    // A donation over the day's limit has no result.
    std::optional<int> AddGuildXp;
    // Resets go by the backend's clock.
    std::optional<int> ResetDaily;
    std::optional<int> ResetWeekly;
    std::optional<std::string> SetGuildTime;
    std::optional<std::string> SetGuildMessage;
    std::optional<bool> SetGuildPrivacy;
    std::optional<std::string> SetGuildDescription;
    std::optional<int> SetGuildRequirement;
    // Each is the JSON text of a member record.
    std::optional<std::string> AddDefaultMember;
    std::optional<std::string> AddGuildMember;
    std::optional<std::string> AcceptGuildApplication;
    std::optional<std::string> RemoveGuildMember;
    // The JSON text of a GuildChatMessage.
    std::optional<std::string> AddGuildChatMessage;
    std::optional<int> CheckBossLevel;
    std::optional<double> RemoveBossHp;
    // A date as a JSON string asks for the lock; kReleaseBossLock gives it back.
    std::optional<RawJson> SetBossLock;
    std::optional<GuildTalentRaise> SetGuildTalent;
    std::optional<bool> ResetGuildTalents;
    std::optional<std::string> SetGuildTalentsReset;
    JSON_FIELDS(Caller, GuildId, SetGuildId, SetGuildName, SetGuildSize, AddGuildXp, ResetDaily, ResetWeekly,
                SetGuildTime, SetGuildMessage, SetGuildPrivacy, SetGuildDescription, SetGuildRequirement,
                AddDefaultMember, AddGuildMember, AcceptGuildApplication, RemoveGuildMember, AddGuildChatMessage,
                CheckBossLevel, RemoveBossHp, SetBossLock, SetGuildTalent, ResetGuildTalents, SetGuildTalentsReset)
};

}  // namespace tarnwick::backend
