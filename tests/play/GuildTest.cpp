/*
 * Plays the guild screens as a user would, by tapping, typing and reading what is shown, while
 * other accounts made with Neighbour act on the same guilds through Call, Found and Join. Tests
 * make the game's view and the backend's differ, by cutting the network, slowing replies or
 * letting time pass, and then check that both agree again. The order of steps therefore matters:
 * what another account does before a Refresh is on the backend but may not be on the screen.
 * GuildBoss builds on Guilds with helpers for fights and for the lock that a fight holds on the
 * boss.
 */
#include <fmt/core.h>

#include "game/activities/combat/BattleArea.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/StageObject.h"
#include "game/activities/enemies/Enemy.h"
#include "game/core/ObjectManager.h"
#include "game/core/account/LoginManager.h"
#include "game/core/startup/GameManager.h"
#include "game/social/guild/GuildBossRules.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/guild/GuildMenu.h"
#include "game/social/guild/GuildMenuGuilded.h"
#include "play/Neighbours.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;

class Guilds : public Neighbours {
protected:
    static std::string GuildId() { return GuildManager::instance->guild.guildId; }
    // The object with the given id must exist, because the result of its lookup is dereferenced;
    // only the indicator inside it may be absent.
    static bool HasBadge(const char* id) { return SceneRoot().Find(id)->Find("NewIndicator"); }
    // The game asks for its guild once a minute, so this wait takes in one such round and brings
    // in what other accounts have done.
    void Refresh() { Wait(kMinute); }
    // The button decides the currency, since one amount field serves both coins and platinum.
    void Donate(const std::string& amount, const char* button) {
        Tap("Donate");
        Type("#amountInput", amount);
        Taps({button, "Yes"});
    }
};

TEST_F(Guilds, FoundingNeedsTheLevelAndAFreeNameAndCanBeTriedAgain) {
    SetHeroLevel(9);
    Start();
    Tap("#guildTab");
    EXPECT_TRUE(Shows("Create Guild\n(Requires Level 10 Hero)"));
    EXPECT_FALSE(CanTap("#createGuildButton"));

    // Ann takes the name first, so the attempt made by StartAsFounder ends in the refusal that is
    // dismissed below.
    Found(Neighbour("Ann"), "Herons");
    SetHeroLevel(10);
    StartAsFounder();
    Dismiss("Guild already exists with this name. Please enter a different name.");
    Type("#guildNameField", "Egrets");
    // The first attempt is made without a network and must leave the form usable: the second one
    // sends the same name without typing it again.
    Phone().SetNetwork(false);
    Taps({"Create", "Yes"});
    Phone().SetNetwork(true);
    Taps({"Create", "Yes"});
    EXPECT_TRUE(Shows("Guild size: 1/20\nGuild message: "));
    EXPECT_EQ(Live().guild, "Egrets");
}

TEST_F(Guilds, TheFinderListsTwentyActiveGuildsAndFindsAnIdleOneByName) {
    Start();
    Found(Neighbour("Old"), "Sleepers");
    // A week passes before Elite is founded, so Sleepers is the idle guild and Elite a fresh one.
    Restart(7 * kDay);
    const User picky = Neighbour("Picky");
    // Found returns the new guild's id, which lets its founder raise the requirement in the same
    // statement, before the player searches.
    Call(picky, {.GuildId = Found(picky, "Elite"), .SetGuildRequirement = 50});
    Taps({"#guildTab", "Search"});
    EXPECT_THAT(Texts(), IsSupersetOf({"Elite (1/20)", "Hero Level Too Low"}));
    EXPECT_FALSE(Shows("Sleepers (1/20)"));

    Type("#searchInputField", "Nobody");
    Taps({"Search"});
    EXPECT_TRUE(Shows("No guilds found."));
    Type("#searchInputField", "Sleepers");
    Taps({"Search"});
    // The join that fails offline must leave the row in place with its button working, as the next
    // Join taps it without another search.
    Phone().SetNetwork(false);
    Taps({"Join"});
    Phone().SetNetwork(true);
    Taps({"Join", "Leave Guild", "Yes"});

    // With Elite these make at least 24 active guilds, so exactly twenty rows can only come from
    // the list's limit. The match is on the member count alone, because which twenty are listed
    // does not matter.
    for (int i = 0; i < 23; ++i) Found(Neighbour(fmt::format("Admin {}", i)), fmt::format("Guild {}", i));
    Type("#searchInputField", "");
    Taps({"Search"});
    EXPECT_THAT(Texts(), Contains(EndsWith("(1/20)")).Times(20));
}

// The refusal of a join comes back to a finder row that a new search has taken away.
TEST_F(Guilds, ARefusalForARowThatIsGoneHarmsNothing) {
    Start();
    const User picky = Neighbour("Picky");
    const std::string guildId = Found(picky, "Elite");
    Taps({"#guildTab", "Search"});
    // The requirement rises only after the search, so the row still offers Join and it is the
    // backend that refuses.
    Call(picky, {.GuildId = guildId, .SetGuildRequirement = 50});
    // The slow reply keeps the join unanswered until Search has been tapped, and the row that
    // asked is gone when the refusal arrives.
    Phone().SlowReplies(40);
    Tap("Join");
    Tap("Search");
    Phone().SlowReplies(1);
    Settle();
    Dismiss("The guild asks for a higher hero level.");
    Settle();
    EXPECT_TRUE(IsPlaying());
    EXPECT_THAT(Texts(), IsSupersetOf({"Elite (1/20)", "Hero Level Too Low", "Search"}));
}

TEST_F(Guilds, ADonationTakesOnlyWhatTheGuildAccepts) {
    Give("Guild Coin", 300'000'000);
    Give("Platinum", 10);
    StartAsFounder();
    // One step down from the opening amount gives 0, and both the coin and the platinum button
    // then promise no XP.
    Taps({"Donate", "#lessButton"});
    EXPECT_THAT(Texts(), Contains("+0 Guild XP").Times(2));
    // The letter is dropped, so the field holds 10 and one step up makes 11. A coin is worth 10
    // guild XP, hence 110; in platinum 11 is one more than the 10 held, hence the refusal on that
    // button alone.
    Type("#amountInput", "1x0");
    Tap("#moreButton");
    EXPECT_TRUE(CanTap("+110 Guild XP"));
    EXPECT_TRUE(Shows("Donation too high"));
    EXPECT_FALSE(CanTap("#donatePlatinumButton"));
    Tap("Cancel");

    // More than fits into 32 bits, and more than the day's limit.
    for (const char* amount : {"300000000", "10001"}) {
        // The hero owns enough coins for both amounts, so the refusal comes from the guild and not
        // from the purse. At 10 XP a coin the first would be 3,000,000,000 XP, beyond the
        // 2,147,483,647 of a signed 32-bit number.
        Donate(amount, "#donateCoinsButton");
        Dismiss("Guild cannot accept this many donations at this time.");
    }
    Donate("4", "#donateCoinsButton");
    Donate("10", "#donatePlatinumButton");
    // Four coins give 40 XP and ten platinum give 10, one each, which makes the 50. The coin count
    // below is short by just those four, so the refused donations cost nothing.
    EXPECT_TRUE(Shows("Level: 2 (50/243)"));
    EXPECT_EQ(Count("Guild Coin"), 299'999'996);
    EXPECT_EQ(Count("Platinum"), 0);
}

TEST_F(Guilds, CoinsPromisedToADonationUnderWayCannotBeGivenAgain) {
    Give("Guild Coin", 4);
    StartAsFounder();
    // Keeps the first donation unanswered while the dialog is opened a second time.
    Phone().SlowReplies(1000);
    Donate("4", "#donateCoinsButton");
    Tap("Donate");
    // Both buttons refuse: the four coins are already promised, and the test gives the hero no
    // platinum.
    EXPECT_THAT(Texts(), Contains("Donation too high").Times(2));
    EXPECT_FALSE(CanTap("#donateCoinsButton"));
    Tap("Cancel");

    Phone().SlowReplies(1);
    Settle();
    EXPECT_EQ(Count("Guild Coin"), 0);
    // 40 XP is the worth of four coins, counted once.
    EXPECT_TRUE(Shows("Level: 2 (40/243)"));
}

TEST_F(Guilds, TalentsRaiseTheEnergyCapUntilTheirWeeklyReset) {
    Give("Guild Coin", 25);
    StartAsFounder();
    // 25 coins are 250 guild XP, past the 243 that level 2 asks for, which pays for the three
    // talent ranks bought below.
    Donate("25", "#donateCoinsButton");
    Taps({"Talents", "#Exposed"});
    EXPECT_TRUE(ShowsPart("Requires 2 points spent.\n\n"));
    EXPECT_FALSE(CanTap("#purchaseButton"));
    // The two ranks of Deep Reserves are the 2 points that Exposed requires, so it has to come
    // last. The talent is tapped anew before each purchase.
    Taps({"#closeButton", "#Deep Reserves", "#purchaseButton", "#Deep Reserves", "#purchaseButton", "#Exposed",
          "#purchaseButton"});
    EXPECT_THAT(Texts(), IsSupersetOf({"0/3", "2/5", "1/10"}));

    Restart(9 * kHour);
    Wait(2);
    // Nine hours fill the energy to its cap: 5, and 1 more for each of the two ranks of Deep
    // Reserves.
    EXPECT_EQ(Count("Guild Energy"), 7);
    Taps({"#guildTab", "Talents", "Reset", "Yes"});
    // The reset takes the ranks away, and the energy above the lower cap goes with them at once.
    EXPECT_EQ(Count("Guild Energy"), 5);
    Wait(2);
    // The next reset is a week off, and after the two seconds waited the countdown reads just
    // under seven days.
    EXPECT_TRUE(Shows("Reset\n6d 23h 59m"));
    EXPECT_FALSE(CanTap("#resetGuildTalentsButton"));
}

TEST_F(Guilds, TheRequirementMustLieBetweenZeroAndAHundred) {
    StartAsFounder();
    Tap("Edit Details");
    // One value past each end of the range, one that is no number and one that is empty. The
    // dialog has to stay open after each refusal, since the next value is typed straight into it.
    for (const char* wrong : {"101", "-1", "ten", ""}) {
        Type("#guildRequirement", wrong);
        Tap("Confirm");
        Dismiss("Please enter a Hero level requirement between 0 and 100.");
    }
    Type("#guildRequirement", "100");
    Taps({"Confirm"});
    // The restart loads the guild again, so the 100 read below comes from the backend and not from
    // what the dialog left in memory. It is also the highest value allowed.
    Restart();
    EXPECT_EQ(GuildManager::instance->guild.guildRequirement, 100);
}

TEST_F(Guilds, ChatIsLiteralBadgedUntilReadAndKeptWhenItCannotBeSent) {
    const std::string name = "<color=#f00>Eve</color>";
    StartAsFounder();
    // A new guild takes applications only, so this tap turns the setting off and the Join below
    // makes Eve a member straight away.
    Taps({"Edit Details", "Application Only", "Confirm"});
    const User eve = Neighbour(name);
    Join(eve, GuildId(), name);
    Wait(2);
    Call(eve, {.GuildId = GuildId(),
               .AddGuildChatMessage = ToJson(GuildChatMessage{eve.id, "<color=#0f0>free gold</color>", TimeText()})});
    Tap("#guildTab");
    Refresh();
    EXPECT_TRUE(HasBadge("guildTab"));

    // Opening the chat counts as reading it and clears the badge on the tab and the one on the
    // chat button together.
    Taps({"#guildTab", "Chat"});
    EXPECT_FALSE(HasBadge("guildTab") || HasBadge("chatTab"));
    // Name and message are found with their tags intact; had the tags been taken as markup, these
    // texts would not match.
    EXPECT_TRUE(Shows(name + " has joined the guild."));
    EXPECT_TRUE(Shows("<color=#0f0>free gold</color>"));

    Type("#chatInput", "No thanks");
    // A line that cannot be sent stays in the input, which is why the second Send needs no typing.
    Phone().SetNetwork(false);
    Taps({"Send"});
    Phone().SetNetwork(true);
    // Whichever step of a refresh the reply meets, the line shows once.
    GuildManager::instance->GetGuild();
    Taps({"Send"});
    EXPECT_THAT(Texts(), Contains("No thanks").Times(1));
}

TEST_F(Guilds, MembersAreShownAsFarAsTheirSavesAllow) {
    StartAsFounder();
    Taps({"Edit Details", "Application Only", "Confirm"});
    // Each field of this save is out of bounds in its own way, and the member's row and inspect
    // menu must still open with values cut to what can be shown.
    Player odd = Record(std::string(5000, 'W'), 90 * kMinute);
    odd.playerLevel = 1e300;
    odd.totalLevel = 1500;
    odd.prestiges = -4;
    odd.skin = odd.hairColor = 999;
    odd.meleeWeapon = odd.meleeWeaponEnchant = odd.activePet = odd.cape = "unknown";
    Join(Neighbour("Odd", WritePlayer(odd)), GuildId(), "Odd");
    Join(Neighbour("Gone", WritePlayer(Record("Gone", 3 * kDay))), GuildId(), "Gone");
    // The level is text where a number belongs, so this save cannot be read and the member appears
    // as Unknown Player.
    Join(Neighbour("Broken", R"({"playerLevel":"high"})"), GuildId(), "Broken");
    Refresh();
    // 90 minutes read as 1 hour, because only whole hours count.
    EXPECT_TRUE(ShowsPart("Online: 1 hours ago"));
    EXPECT_TRUE(ShowsPart("Online: 3 days ago"));

    // The name of 5000 letters is cut to 32, and the row is found by exactly that.
    Tap(std::string(32, 'W'));
    Settle();
    // 1500 is shortened to 1.5K and the -4 prestiges read as 0. The level of 1e300 is held at 999
    // below.
    EXPECT_TRUE(ShowsPart("Total Skill Level: 1.5K\nTotal Prestiges: 0\nTotal Prestige Pearls: 0\n\nGuild Boss Act"));
    EXPECT_TRUE(ShowsPart("Hero Level: 999"));
    Taps({"#playerInspectMenu/closeButton", "#Unknown Player/demoteButton"});

    // A refresh replaces the row while its question is open.
    Refresh();
    Taps({"Yes"});
    // The founder and three others make four. Demoting an ordinary member removes him, so three
    // remain, although the row that asked was replaced.
    EXPECT_TRUE(ShowsPart("Guild size: 3/20"));
}

TEST_F(Guilds, ApplicantsWhoCannotBeTakenAreExplained) {
    StartAsFounder();
    const User fickle = Neighbour("Fickle");
    // The guild still takes applications only, so both joins here wait as applications.
    Join(fickle, GuildId(), "Fickle");
    Join(Neighbour("Late"), GuildId(), "Late");
    Refresh();
    EXPECT_TRUE(HasBadge("guildTab") && HasBadge("applicantsButton"));

    // Fickle founds a guild of his own after the refresh, so his application is still listed when
    // it is accepted.
    Found(fickle, "Egrets");
    Taps({"Applicants", "#Fickle/acceptButton", "Yes"});
    Dismiss("This player has already joined another guild!");
    Settle();
    EXPECT_FALSE(Shows("Fickle"));

    Taps({"#pendingApplicationsMenu/closeButton", "Edit Details", "Application Only", "Confirm"});
    // The guild is opened first so that these joins take effect at once. Together with the founder
    // they fill every seat, while Late's earlier application keeps waiting.
    for (int i = 1; i < backend::kMaxGuildPlayers; ++i) Join(Neighbour(std::to_string(i)), GuildId(), "");
    Taps({"Applicants", "#Late/acceptButton", "Yes"});
    Dismiss("You cannot invite anymore players to the guild as it is at max capacity!");
    // An application can be declined even when the guild is full, and with the last one gone the
    // badge goes too.
    Taps({"#Late/declineButton", "Yes"});
    EXPECT_FALSE(HasBadge("applicantsButton"));
}

TEST_F(Guilds, LoggingInAgainAddsNoSecondRefresh) {
    Start();
    LoginManager::instance->Initialize();
    // Lets the requests of the logins themselves pass before counting starts.
    Wait(5);
    // The filter holds its own share of the counter, so the count remains valid for as long as the
    // filter is installed, even after the test body has ended.
    const auto refreshes = std::make_shared<std::atomic<int>>();
    Phone().FilterNetwork([=](const backend::WireRequest& request) {
        if (request.path == backend::ListMembershipRequest::kPath) ++*refreshes;
        return true;
    });
    Wait(2 * kMinute);
    // One request a minute for two minutes; a second timer left by the second login would make it
    // four.
    EXPECT_EQ(*refreshes, 2);
}

TEST_F(Guilds, AWorkOrderShowsWhenItsItemIsKnown) {
    StartAsFounder();
    // The orders are written into the game's own copy of the guild, and the events are drawn from
    // it directly, before a refresh can replace it. Only the order for gold has an item to name.
    GuildManager::instance->guild.guildWorkOrders = {{"unknown", 1, 2}, {Id("Gold"), 5, 10}};
    GuildMenu::instance->guildUI.LoadGuildEvents();
    Tap("Boss");
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("Work Order: ")).Times(1));
}

// Starts each test with two guild energy, given before the game starts, so a count that is still 2
// shows that no fight was paid for. A fight goes through Enter, then Hit, then a wait until its
// time is up, and Claim closes its result.
class GuildBoss : public Guilds {
protected:
    using Styles = CombatStyles::Styles;

    GuildBoss() { Give("Guild Energy", 2); }

    // Needs a fight under way, as the active monster is dereferenced.
    static Enemy& Boss() { return *BattleArea::instance->activeMonster; }
    // Returns what the boss really lost, after its defence has changed the amount, and not what
    // was dealt.
    static double Hit(double amount, Styles style) {
        const double before = Boss().currentHp;
        Boss().BeDamaged(amount, nullptr, false, style);
        return before - Boss().currentHp;
    }
    void Enter() {
        Taps({"Enter Battle!"});
        // The warning comes up only in some fights, so it is answered only when it is there.
        if (Shows("Enter Anyway")) Taps({"Enter Anyway"});
        Wait(1.5);
    }
    // Founds a guild that takes no one unasked, opens its boss, and lets Ann in.
    User FoundWithAnn() {
        StartAsFounder();
        Taps({"Edit Details", "Application Only", "Confirm", "Boss"});
        const User ann = Neighbour("Ann");
        Join(ann, GuildId(), "Ann");
        return ann;
    }
    // Whether the member is granted the lock at once; it is given back straight away.
    bool GetsLock(const User& member) {
        // The time sent serves as a mark: the reply carries the lock that now stands, and that
        // equals this text only if the request was granted.
        const std::string sent = TimeText();
        const auto reply = member.Ask(server::Function(
            backend::kGuildFunction, backend::GuildCall{.GuildId = GuildId(), .SetBossLock = RawJson{ToJson(sent)}}));
        const bool granted = FromJson<backend::GuildDocument>(reply.FunctionResult.value().text).guildBossLock == sent;
        Call(member, {.GuildId = GuildId(), .SetBossLock = RawJson{backend::kReleaseBossLock}});
        return granted;
    }
};

// The fight runs on the game's time, which stands still while the game is away, and the backend's lock lapses on its
// own: what the fight did counts unless somebody else has fought the boss meanwhile.
TEST_F(GuildBoss, AFightPausedPastItsLockCountsUnlessAnotherHasFoughtSince) {
    const User ann = FoundWithAnn();
    const auto fight = [&](const std::function<void()>& meanwhile) {
        Enter();
        for (int hit = 0; hit < 10; ++hit) Hit(1000, Styles::None);
        // Long enough for the lock to lapse on the backend, while the fight's own clock stands
        // still.
        Away(100);
        meanwhile();
        for (int hit = 0; hit < 10; ++hit) Hit(1000, Styles::None);
        Wait(kMinute);
    };

    fight([] {});
    // Ten hits of 1000 before the absence and ten after it, all counted, leave 80K of the 100K.
    EXPECT_TRUE(Shows("Damage Done: 20K"));
    Taps({"Claim"});
    EXPECT_TRUE(Shows("80K/100K"));

    fight([&] {
        // Ann takes the lapsed lock, reports 5000 damage and gives the lock back, all while the
        // player's fight is paused.
        Call(ann, {.GuildId = GuildId(), .SetBossLock = RawJson{ToJson(TimeText())}});
        Call(ann, {.GuildId = GuildId(),
                   .CheckBossLevel = 1,
                   .RemoveBossHp = 5000,
                   .SetBossLock = RawJson{backend::kReleaseBossLock}});
    });
    Dismiss(
        "Your hold on the boss ran out and another member has taken it since, so this fight's damage does not count.");
    Taps({"Claim"});
    // 80K less Ann's 5K; the 20K of the player's second fight is left out.
    EXPECT_TRUE(Shows("75K/100K"));
}

// A lock whose fight never begins is given back at once rather than keeping the others waiting.
TEST_F(GuildBoss, ALockThatNoFightComesOfIsGivenBack) {
    const User ann = FoundWithAnn();

    // The lock's reply is lost on the way back.
    Phone().FilterReplies(
        [](const backend::WireRequest& request) { return request.body.find("SetBossLock") == std::string::npos; });
    // The backend has granted the lock but the game never hears of it, so it must give back a lock
    // it does not know it holds.
    Enter();
    Phone().FilterReplies({});
    Settle();
    EXPECT_TRUE(CombatManager::instance->IsIdle());
    EXPECT_EQ(Count("Guild Energy"), 2);
    EXPECT_TRUE(GetsLock(ann));

    // The player begins another fight while the lock is on its way.
    Phone().SlowReplies(30);
    Tap("Enter Battle!");
    // LoadFight starts the ordinary fight directly, while the reply to the boss's lock is still
    // outstanding.
    for (StageObject* card : ObjectManager::instance->stageObjects) {
        if (card->stage.stageName == "Slime Fields") card->LoadFight();
    }
    Phone().SlowReplies(1);
    Settle();
    Wait(3);
    EXPECT_FALSE(ShowsPart("The Ancient"));
    EXPECT_EQ(Count("Guild Energy"), 2);
    EXPECT_TRUE(GetsLock(ann));
}

// The card still shows the boss that Ann has just killed, as it may for up to a minute.
TEST_F(GuildBoss, ALockForABossThatIsGoneIsGivenBack) {
    const User ann = FoundWithAnn();
    const auto enterTheGoneBoss = [&](int level, const std::function<void()>& meanwhile) {
        SlayGuildBoss(ann, GuildId(), level);
        meanwhile();
        // Guards the setup: a card that had already refreshed would lead to the next boss, and the
        // refusal would not be tested. A failure here leaves only the lambda, not the test.
        ASSERT_TRUE(ShowsPart(fmt::format("The Ancient (Level {})", level))) << "the card has not been refreshed";
        Enter();
        Dismiss("Boss no longer available.");
    };

    enterTheGoneBoss(1, [] {});
    EXPECT_TRUE(GetsLock(ann));

    // Ann's next fight stands paused past its lock meanwhile: its report still counts.
    enterTheGoneBoss(2, [&] {
        // Ann holds the lock when the two absences begin, and together they outlast it. The
        // player's attempt can then take the lock, and has to give it back without cancelling
        // Ann's claim.
        Call(ann, {.GuildId = GuildId(), .SetBossLock = RawJson{ToJson(TimeText())}});
        // Short absences, which log nobody in again, so that the card keeps what it showed.
        Away(50);
        Away(50);
    });
    Call(ann, {.GuildId = GuildId(),
               .CheckBossLevel = 3,
               .RemoveBossHp = 5000,
               .SetBossLock = RawJson{backend::kReleaseBossLock}});
    Refresh();
    // The level 3 boss has 300K hit points, so Ann's 5000 were counted.
    EXPECT_TRUE(Shows("295K/300K"));
    EXPECT_EQ(Count("Guild Energy"), 2);
}

TEST(GuildBossLevel, EasierDifficultiesRoundHalvesToEven) {
    const auto levels = [](int level) {
        return std::tuple(GuildBossLevelAt(level, 0), GuildBossLevelAt(level, 1), GuildBossLevelAt(level, 2));
    };
    // Half of 15 is 7.5 and becomes 8, and a tenth is 1.5 and becomes 2. Half of 25 is 12.5 and
    // becomes 12, and a tenth is 2.5 and becomes 2.
    EXPECT_EQ(levels(15), std::tuple(15, 8, 2));
    EXPECT_EQ(levels(25), std::tuple(25, 12, 2));
}

TEST_F(GuildBoss, ItsDefenceFollowsTheHerosStyleAndItKeepsItsWounds) {
    StartAsFounder();
    Tap("Boss");
    EXPECT_TRUE(Shows("The Ancient (Level 1) (3d 11h 59m)"));
    Enter();

    // Set by hand, because the weakness changes by itself in the course of a fight.
    Boss().weakAgainst = Styles::Melee;
    // Each hit in the style the boss is weak against adds 5% before its own damage is taken, and a
    // hit without a style leaves the defence as it is.
    for (const double expected : {105, 110, 115}) EXPECT_EQ(Hit(100, Styles::Melee), expected);
    EXPECT_EQ(Hit(100, Styles::None), 115);
    Boss().weakAgainst = Styles::None;
    // With no weakness, styled hits bring the damage back by 5% each and stop at the normal 100.
    for (const double expected : {110, 105, 100, 100}) EXPECT_EQ(Hit(100, Styles::Magic), expected);
    Boss().weakAgainst = Styles::Melee;
    // Hits of no damage still raise the defence when their style is wrong. Five of them reduce 5
    // damage to 2, and after six more a hit of 100 does nothing.
    for (int hit = 0; hit < 5; ++hit) Hit(0, Styles::Range);
    EXPECT_EQ(Hit(5, Styles::None), 2);
    for (int hit = 0; hit < 6; ++hit) Hit(0, Styles::Range);
    EXPECT_EQ(Hit(100, Styles::Range), 0);
    Wait(5);
    EXPECT_TRUE(Shows("The Ancient (Level 1)\nDefence: 100%"));
    EXPECT_NE(Boss().weakAgainst, Styles::Melee);

    Wait(kMinute);
    Taps({"Claim"});
    EXPECT_TRUE(Shows("99.14K/100K"));
    EXPECT_EQ(Live().guildBossFightsWeekly, 1);
    Enter();
    // The hits above took 862 in all, and the second fight starts from the 99138 that were left.
    EXPECT_EQ(Boss().currentHp, 99138);
    Hit(1e6, Styles::None);
    Wait(5);
    Taps({"Claim"});
    // The kill brings the level 2 boss at full strength, and the two fights have used up the two
    // energy.
    EXPECT_TRUE(Shows("200K/200K"));
    EXPECT_FALSE(CanTap("#guildBossCard/startButton"));
}

TEST_F(GuildBoss, AFightNeedsTheBossThatTheCardShows) {
    const User ann = FoundWithAnn();
    // The backend is now at level 4 while the card still shows level 1, half of which rounds to 0,
    // so 50% cannot be chosen.
    for (const int level : {1, 2, 3}) SlayGuildBoss(ann, GuildId(), level);
    EXPECT_FALSE(CanTap("50%"));
    Enter();
    Dismiss("Boss no longer available.");
    EXPECT_EQ(Count("Guild Energy"), 2);
    // The refusal has brought the card to level 4. A tenth of that rounds to 0, but half is level
    // 2, which has the 200000 hit points found below.
    EXPECT_FALSE(CanTap("10%"));

    Tap("50%");
    Enter();
    EXPECT_EQ(std::tuple(Boss().maxHp, Boss().currentHp, Boss().attack), std::tuple(200000, 200000, 40));
    Taps({"Leave", "Yes"});
    Wait(2);
    Taps({"Claim"});

    // Half of the new week's level 1 would be a boss without hit points.
    Away(4 * kDay);
    Refresh();
    EXPECT_TRUE(Shows("100K/100K"));
}

// What a fight took from last week's boss is not taken from the boss of a week that began during the fight.
TEST_F(GuildBoss, AFightAcrossTheWeeksTurnLeavesTheNewBossWhole) {
    const User ann = FoundWithAnn();
    SlayGuildBoss(ann, GuildId(), 1);
    const DateTime now = GameManager::instance->GetUtcNow();
    // Stops 30 seconds before the week ends, so the fight begins against the old week's level 2
    // boss.
    Away(now.StartOfWeek().AddDays(7) - now - 30);
    GuildManager::instance->GetGuild();
    Settle();
    Enter();
    EXPECT_EQ(Boss().maxHp, 200000);

    Wait(40);
    GuildManager::instance->GetGuild();
    Settle();
    ASSERT_EQ(GuildManager::instance->guild.guildBossLevel, 1) << "the week has turned";
    // The old boss survives this hit, but it is more than the 100K of the new week's boss, which
    // would fall if the damage were charged to it.
    Hit(150000, Styles::None);
    Wait(kMinute);
    Dismiss("You received 20 guild coins!");
    Taps({"Claim"});
    EXPECT_TRUE(ShowsPart("The Ancient (Level 1)"));
    EXPECT_TRUE(Shows("100K/100K"));
}

}  // namespace
}  // namespace tarnwick
