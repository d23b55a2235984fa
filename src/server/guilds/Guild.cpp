/*
 * Loads one guild's JSON state from its row, applies the rules for donations, the shared boss and
 * talents to it in memory, and writes it back on Save. Without Save these changes are lost, so a
 * refusal that throws before it leaves the stored state as it was. Donate and TakeBossLock run
 * CatchUp first, so that they work on the present day's donations and the present week's boss.
 * Coins for the boss go straight to the members' balances and do not wait for Save.
 */
#include "server/guilds/Guild.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "base/Json.h"
#include "base/Numbers.h"
#include "server/Currencies.h"

namespace tarnwick::server {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();

constexpr int kDailyDonationLimit = 100000;
constexpr int kCoinsPerBossLevel = 10;
// Keeps level times health per level within an int in SetBossLevel.
constexpr int kHighestBossLevel = kLargestInt / kGuildBossHpPerLevel;
constexpr double kBossLockSeconds = 90;

constexpr double kDaysBetweenTalentResets = 7;

// The exponent is single-precision, as in the game, so that both see a level change at the same experience.
int GuildLevel(int experience) {
    // 100000 experience gives 100000^0.2, so level 10. Zero or less is answered apart, as a power
    // of a negative number would be NaN.
    return experience <= 0 ? 1 : SaturateToInt(std::pow(static_cast<double>(experience), double{0.2f}));
}

}  // namespace

Guild::Guild(Database& db, int64_t number)
    : db(db),
      number(number),
      stored(db.Get<std::string>("SELECT state FROM guilds WHERE number = ?", number)),
      state(FromJson<State>(stored)) {}

void Guild::Save() {
    const std::string text = ToJson(state);
    // An unchanged state costs no write: stored is still the text as it was loaded.
    if (text != stored) db.Run("UPDATE guilds SET state = ? WHERE number = ?", text, number);
}

GuildDocument Guild::Document(DateTime now) const {
    GuildDocument view = document;
    // Id, name and size come from the tables, whatever the stored document holds in these fields.
    std::tie(view.guildId, view.guildName) =
        db.Get<std::tuple<std::string, std::string>>("SELECT id, name FROM guilds WHERE number = ?", number);
    view.guildSize = CountPlayers(db, number);
    // Only the copy shows a lapsed lock as released. The state still names its holder, whose late
    // report DamageBoss can accept.
    if (!view.guildBossLock.empty() && !IsBossLocked(now)) view.guildBossLock = kReleaseBossLock;
    return view;
}

void Guild::EditDetails(const GuildCall& details) {
    document.guildMessage = details.SetGuildMessage.value_or(document.guildMessage);
    document.guildDescription = details.SetGuildDescription.value_or(document.guildDescription);
    document.guildPrivacy = details.SetGuildPrivacy.value_or(document.guildPrivacy);
    document.guildRequirement = details.SetGuildRequirement.value_or(document.guildRequirement);
    // The new values are already in place here, but a refusal throws, so they do not reach Save.
    RequireText(document.guildMessage, kMaxGuildDetailLength, "The guild's message");
    RequireText(document.guildDescription, kMaxGuildDetailLength, "The guild's description");
    RequireValid(document.guildRequirement >= 0 && document.guildRequirement <= kMaxGuildRequirement,
                 "The hero level requirement is 0 to 100.");
}

void Guild::CatchUp(DateTime now) {
    const auto lastReset = DateTime::Parse(document.guildTime);
    if (lastReset && lastReset->Date() >= now.Date()) return;
    document.guildTime = now.ToString();
    state.donatedToday = 0;

    // Without a readable last reset there is no week to settle, so only the daily reset is made.
    if (!lastReset || lastReset->StartOfWeek() == now.StartOfWeek()) return;
    // Paid before the level goes back to 1, since the coins follow from it: level 7 pays each
    // member 7 * 10 = 70.
    PayForBoss();
    SetBossLevel(1);
}

void Guild::PayForBoss() {
    const int coins = document.guildBossLevel * kCoinsPerBossLevel;
    for (const auto member : db.All<int64_t>("SELECT account FROM members WHERE guild = ?", number)) {
        SetBalance(db, member, kGuildCoinCurrency, SaturatingAdd(Balance(db, member, kGuildCoinCurrency), coins));
    }
}

bool Guild::Donate(int experience, DateTime now) {
    RequireValid(experience >= 0, "A donation cannot be negative.");
    CatchUp(now);
    // Comparing with the room left avoids a sum that could overflow. With 95000 donated today,
    // 5000 more is taken and 5001 is refused whole.
    if (experience > kDailyDonationLimit - state.donatedToday || experience > kLargestInt - document.guildXp)
        return false;
    state.donatedToday += experience;
    document.guildXp += experience;
    return true;
}

bool Guild::IsBossLocked(DateTime now) const {
    // At exactly 90 seconds the lock has lapsed, though bossFighter stays set.
    return state.bossFighter != 0 && now - state.bossLockedAt < kBossLockSeconds;
}

bool Guild::TakeBossLock(const Account& member, DateTime stamp, DateTime now) {
    CatchUp(now);
    if (IsBossLocked(now) && state.bossFighter != member.number) return false;
    // A member who renews their own lock leaves bossOvertaken as it is.
    if (state.bossFighter != member.number) state.bossOvertaken = state.bossFighter;
    state.bossFighter = member.number;
    state.bossLockedAt = now;
    // The game's own stamp is only shown; the lock's time runs from bossLockedAt.
    document.guildBossLock = stamp.ToString();
    return true;
}

void Guild::ReleaseBossLock(const Account& member, bool fought) {
    if (state.bossFighter != member.number) return;
    // guildBossLock keeps its stamp, but without a fighter Document shows it as released.
    state.bossFighter = 0;
    if (fought) return;
    // Nobody has fought since the lapsed lock that this one took over, so its fight may still report, and as a
    // lapsed lock it keeps nobody waiting.
    state.bossFighter = std::exchange(state.bossOvertaken, 0);
    state.bossLockedAt = DateTime::Min();
}

void Guild::DamageBoss(const Account& member, int level, double damage) {
    // The upper bound lets the rounded damage fit an int, and NaN fails the comparisons.
    RequireValid(damage >= 0 && damage <= kLargestInt, "No fight deals that damage.");
    // Comes before the general check, which would refuse the same member without telling why.
    Require(state.bossOvertaken != member.number || state.bossFighter == member.number, ErrorCode::BossLockNotHeld,
            "Your hold on the boss ran out and another member has taken it since, so this fight's damage does not "
            "count.");
    Require(state.bossFighter == member.number, ErrorCode::BossLockNotHeld,
            "Only the member who holds the boss can damage it.");
    if (level != document.guildBossLevel) return;
    document.guildBossHp -= RoundToInt(damage);
    // Damage beyond the remaining health is not carried over: the next level starts at full
    // health.
    if (document.guildBossHp <= 0) SetBossLevel(std::min(level + 1, kHighestBossLevel));
}

void Guild::SetBossLevel(int level) {
    document.guildBossLevel = level;
    document.guildBossHp = level * kGuildBossHpPerLevel;
}

int Guild::TalentRank(int talent) const {
    return talent < std::ssize(document.guildTalents) ? document.guildTalents[talent] : 0;
}

void Guild::RaiseTalent(const GuildTalentRaise& raise, const std::map<int, GuildTalentRule>& rules) {
    const auto rule = rules.find(raise.Id);
    RequireValid(rule != rules.end(), "There is no such talent.");
    // The last rank that the game sends can only lower the content's.
    if (TalentRank(raise.Id) >= std::min(raise.MaxRank, rule->second.maxRank)) return;

    std::vector<int>& ranks = document.guildTalents;
    const int spent = std::accumulate(ranks.begin(), ranks.end(), 0);
    // Each rank costs one point and each guild level gives one: at level 10 a tenth point can be
    // spent, an eleventh cannot.
    Require(spent < GuildLevel(document.guildXp), ErrorCode::NoTalentPoints, "The guild has no talent point to spend.");
    RequireValid(spent >= rule->second.requiredPoints, "The guild must first spend more points on other talents.");
    if (raise.Id >= std::ssize(ranks)) ranks.resize(raise.Id + 1);
    ++ranks[raise.Id];
}

void Guild::ResetTalents(DateTime now) {
    const auto lastReset = DateTime::Parse(document.guildTalentsReset);
    // Exactly seven days later is still too soon.
    Require(!lastReset || now > lastReset->AddDays(kDaysBetweenTalentResets), ErrorCode::TalentsResetTooSoon,
            "Talents can be reset once a week.");
    // This frees the points too, since what is spent is counted from the ranks.
    document.guildTalents.assign(document.guildTalents.size(), 0);
    document.guildTalentsReset = now.ToString();
}

}  // namespace tarnwick::server
