#pragma once

#include "backend/GuildDocument.h"
#include "server/guilds/Membership.h"

namespace tarnwick::server {

// One guild's stored state and the rules that change it. Who may ask for what is for GuildFunction.h to say.
class Guild {
public:
    Guild(Database& db, int64_t number);
    void Save();

    int64_t Number() const { return number; }
    // Without the chat.
    GuildDocument Document(DateTime now) const;

    void EditDetails(const GuildCall& details);

    // Makes the daily and the weekly reset, each only if it is due.
    void CatchUp(DateTime now);

    // False when the day's limit has no room for it.
    bool Donate(int experience, DateTime now);

    int BossLevel() const { return document.guildBossLevel; }

    // False while another member holds it.
    bool TakeBossLock(const Account& member, DateTime stamp, DateTime now);
    // A release without a fight hands a lapsed lock that this one took over back to its member.
    void ReleaseBossLock(const Account& member, bool fought);
    // Counts for the member who took the lock last, even after it has lapsed: the fight runs on the game's time,
    // which stands still while the game is paused. Damage to another level than the present one is dropped.
    void DamageBoss(const Account& member, int level, double damage);

    int TalentRank(int talent) const;
    void RaiseTalent(const GuildTalentRaise& raise, const std::map<int, GuildTalentRule>& rules);
    void ResetTalents(DateTime now);

private:
    struct State {
        GuildDocument document;
        int donatedToday = 0;
        // The account that took the boss's lock, or 0.
        int64_t bossFighter = 0;
        DateTime bossLockedAt;
        // The account whose lapsed lock bossFighter took over, so that its late report can be told why it is refused.
        int64_t bossOvertaken = 0;
        JSON_FIELDS(document, donatedToday, bossFighter, bossLockedAt, bossOvertaken)
    };

    bool IsBossLocked(DateTime now) const;
    void SetBossLevel(int level);
    void PayForBoss();

    Database& db;
    int64_t number;
    std::string stored;
    State state;
    GuildDocument& document = state.document;
};

}  // namespace tarnwick::server
