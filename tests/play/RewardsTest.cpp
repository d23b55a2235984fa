/*
 * Plays through what the game hands out: mail, achievements, the bundle, the report of time away,
 * prestige, capes and the wheel. Tests prepare `record` or the operator's news before Start, then
 * tap through the screens. Some change the live player directly instead; the screens notice that
 * only as frames pass, so a Wait must come between such a change and its check.
 */
#include <map>
#include <set>

#include "base/Numbers.h"
#include "game/core/AppSettings.h"
#include "game/core/content/ContentFile.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/rewards/SpinManager.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Mail, achievements, the offers and the side bar.
class Rewards : public Scenario {
protected:
    // At ten frames a second, Wait(0.5) is about five frames.
    Rewards() { options.framesPerSecond = 10; }

    void OpenInbox() {
        Tap("#heroTab");
        Tap("Mail");
    }
};

TEST_F(Rewards, AMailsAttachmentsAreGrantedOnceAcrossRestarts) {
    const std::string id =
        Operator().PostNews("A Gift", server::MailBody("Enjoy!", {{Id("Platinum"), 25}, {Id("Oak Log"), 3}}));
    Start();
    EXPECT_TRUE(Shows("!"));
    OpenInbox();
    Tap("A Gift");
    // Leaving the mail open for over a minute grants nothing; the attachments come once its text
    // is dismissed.
    Wait(kMinute + 1);
    EXPECT_EQ(Count("Platinum"), 0);
    Dismiss("Enjoy!");
    Dismiss("You received 25 Platinum!");
    Dismiss("You received 3 Oak Log!");
    EXPECT_FALSE(Shows("!"));

    // The first pass reads the mail again in the same session, the second after a restart. Both
    // show the text alone, and the platinum stays at 25.
    for (int run = 0; run < 2; ++run) {
        Tap("A Gift");
        Dismiss("Enjoy!");
        EXPECT_EQ(Count("Platinum"), 25);
        Restart(kHour);
        OpenInbox();
    }

    // Withdrawn mail also takes its read mark along, so the record does not collect marks of mail
    // that is gone.
    Operator().RemoveNews(id);
    Wait(kMinute + 1);
    EXPECT_TRUE(Shows("You have no mail."));
    EXPECT_THAT(Live().readMail, testing::IsEmpty());
}

TEST_F(Rewards, AMailThatCannotBeReceivedStaysUnread) {
    // One unknown item holds back the whole mail, the 5 platinum included.
    Operator().PostNews("From the Future", server::MailBody("Hello", {{Id("Platinum"), 5}, {"no such item", 1}}));
    Operator().PostNews("Garbled", "{not json");
    Start();
    OpenInbox();
    Tap("From the Future");
    Dismiss("Message contains items that you cannot receive at this time.");
    Tap("Garbled");
    EXPECT_FALSE(Shows("Okay"));
    EXPECT_EQ(Count("Platinum"), 0);
    EXPECT_THAT(Live().readMail, testing::IsEmpty());
}

TEST_F(Rewards, AnAchievementIsAnnouncedOutOfViewAndClaimedLevelByLevel) {
    record.achievements["5"] = 3;
    record.bossesKilled = 999;
    Start();
    Wait(1);
    EXPECT_FALSE(Shows("!"));
    // Enough for two levels at once: they are claimed one by one, for 100 + 200 = 300 platinum,
    // and take the achievement from 3 to 5.
    PlayerManager::instance->player.bossesKilled = 5000;
    Wait(1);
    EXPECT_TRUE(Shows("Achievement unlocked: Giant Slayer"));
    EXPECT_TRUE(Shows("!"));

    // Lets the first announcement leave the screen, or the check after the claim would find it.
    Wait(5);
    Tap("#achievementsTab");
    Tap("Claim\n100");
    Wait(1);
    EXPECT_FALSE(ShowsPart("Achievement unlocked"));
    Tap("Claim\n200");
    EXPECT_TRUE(Shows("Done!"));
    EXPECT_FALSE(CanTap("#claimButton") || Shows("!"));
    EXPECT_EQ(std::tuple(Count("Platinum"), Live().achievements.Get("5")), std::tuple(300, 5));
}

TEST_F(Rewards, TheGearAchievementWantsAllNinePiecesOfItsTier) {
    Start();
    Tap("#achievementsTab");
    PlayerManager& hero = *PlayerManager::instance;
    for (const Item* item : ItemDatabase::instance->itemList) {
        if (item->itemTier != 1 || !(Item::IsWeaponSlot(item->slotType) || Item::IsArmorSlot(item->slotType))) continue;
        hero.AddItem(*item, 1);
        hero.EquipItem(*item);
    }
    Wait(0.5);
    EXPECT_TRUE(CanTap("#Dressed to Kill/claimButton"));
    // One piece of another tier in place of the sword is enough to withdraw the claim.
    hero.player.meleeWeapon = Id("Iron Sword");
    Wait(0.5);
    EXPECT_FALSE(CanTap("#Dressed to Kill/claimButton"));
}

TEST_F(Rewards, AnOldRecordsAchievementsAreKnownByName) {
    record.maintenanceLevel = 0;
    record.achievements = {{"Giant Slayer", 2}, {"Forgotten", 1}};
    Start();
    EXPECT_EQ(Live().achievements, (StringDoubleDictionary{{"5", 2}}));
}

TEST_F(Rewards, TheBundleStartsBothBoostersAndCoolsDown) {
    Start();
    Wait(28);
    EXPECT_FALSE(Shows("Bundle!"));
    Wait(3);
    Tap("Bundle!");
    Tap("Collect");
    EXPECT_TRUE(ShowsPart("platinum as well as double XP and items for 30 minutes!"));
    Tap("Okay");
    EXPECT_THAT(Count("Platinum"), AllOf(Ge(10), Le(20)));

    Wait(57);
    EXPECT_FALSE(CanTap("#platinumAdButton"));
    // With the 57 seconds before, 121 have passed and the offer is due again. So it is the setting
    // that hides it next, as its return a second after switching back shows.
    Wait(64);
    AppSettings::videoOffersEnabled = false;
    Wait(1);
    EXPECT_FALSE(CanTap("#platinumAdButton"));
    AppSettings::videoOffersEnabled = true;
    Wait(1);
    Tap("Free!");
    Tap("Collect");
    EXPECT_TRUE(ShowsPart(" platinum!"));
    // The second collection gives platinum only. The boosters still run from the first: 1800
    // seconds less the waits of 57 + 64 + 1 + 1 leave 1677, within the tolerance.
    for (const char* elixir : {"Tiny XP Elixir", "Tiny Item Elixir"})
        EXPECT_NEAR(Live().boosts.Get(Id(elixir)), 1675, 5);
}

TEST_F(Rewards, TheTimeAwayIsReportedAfterAMinuteAndDoubledOnce) {
    const std::string node = PlayerManager::ItemKey(Id("Normal Log"));
    record.unlockedElements = record.unlockedAutos = record.activeAutos = {node};
    Give("Normal Log", 100);
    Start();
    Wait(1);
    Away(59);
    EXPECT_FALSE(Shows("Welcome Back!"));

    // Taken after the short absence, which may have brought logs of its own.
    const double before = Count("Normal Log");
    // This brings 40 logs, about one in ten seconds, and doubling adds 40 more.
    Away(395);
    EXPECT_TRUE(Shows("40"));
    Tap("View Ad to\nDouble!");
    EXPECT_TRUE(Shows("80"));
    EXPECT_FALSE(CanTap("Doubled!"));
    EXPECT_EQ(Count("Normal Log"), before + 80);

    Away(kHour);
    EXPECT_TRUE(Shows("80")) << "an open report stays as it is";
    Tap("Okay");
}

TEST_F(Rewards, PrestigeAndTheReviewWaitForATotalLevelOfTwoHundred) {
    // Leaves the total at 199, one short; the fishing experience below supplies the missing level.
    SetLevel(Skills::Mining, 191);
    Start();
    EXPECT_FALSE(Shows("Review"));
    Tap("Prestige");
    Dismiss("This feature is locked until you earn a total skill level of 200.\nCurrent total level: 199");

    PlayerManager::instance->AddExp(Skills::Fishing, 80);
    Wait(0.5);
    Tap("Review");
    Tap("No");
    Tap("Okay");
    EXPECT_FALSE(Shows("Review"));
    Tap("Prestige");
    EXPECT_TRUE(CanTap("Prestige\n+40 Pearls"));
}

TEST_F(Rewards, TheCapeAfterTheOneHeldIsPursuedOnceEveryLevelAllowsIt) {
    for (Skills skill : SkillsList::kAllSkills) SetLevel(skill, 1000);
    Start();
    EXPECT_FALSE(Shows("Cape"));
    PlayerManager& hero = *PlayerManager::instance;
    // The skills alone were not enough: the tools must reach the level too.
    for (const Tool* tool : ItemDatabase::instance->toolList) hero.player.tools[tool->toolId] = 1000;
    Wait(0.5);
    Tap("Cape");
    EXPECT_TRUE(
        ShowsPart("to craft an Apprentice Cape! Slayer monsters and bosses will now drop cape shard recipes. ONE of"));
    Tap("Okay");

    // The best cape held decides. After the Apprentice Cape tier 2 is pursued, but an Expert Cape
    // beside it stops that, and levels of 1000 lead no further than tier 2.
    const std::pair<std::vector<std::string>, int> cases[] = {{{"Apprentice Cape"}, 2},
                                                              {{"Journeyman Cape"}, 0},
                                                              {{"Apprentice Cape", "Expert Cape"}, 0},
                                                              {{"Grandmaster Cape"}, 0}};
    for (const auto& [capes, tier] : cases) {
        hero.player.inventory.Clear();
        for (const std::string& cape : capes) hero.player.inventory[Id(cape)] = 1;
        // Cleared so that each case is worked out anew and cannot pass on the value of the one
        // before.
        hero.player.capePursuing = 0;
        Wait(0.5);
        EXPECT_EQ(Live().capePursuing, tier) << capes.back();
        EXPECT_EQ(static_cast<bool>(Shows("Cape")), tier > 0);
    }
}

TEST_F(Rewards, TheWheelGivesEveryPrizeOfItsPoolInEveryAmountItAllows) {
    options.host.now = DateTime::From(2027, 12, 9, 12);
    std::map<std::string, std::set<int>> allowed;
    // Lists every whole amount, ends included: 1 to 3 becomes {1, 2, 3}.
    const auto allow = [&](const std::string& itemName, int min, int max) {
        for (int amount = min; amount <= max; ++amount) allowed[Id(itemName)].insert(amount);
    };
    ReadContent("Wheel.toml", "wheel", [&](const ContentEntry& wheel) {
        for (const ContentEntry& prize : wheel.Entries("pool"))
            allow(prize.Text("item"), prize.Int("min"), prize.Int("max"));
    });
    // December's currency joins the pool.
    allow("Gift Box", 10, 10);
    Start();

    // Enough wheels for the widest range to come up in every amount.
    std::map<std::string, std::set<int>> drawn;
    for (int day = 0; day < 2000; ++day) {
        SpinManager::instance->GenerateNewSpins();
        for (const StringList& slot : Live().spinRewards)
            drawn[slot.list.at(0)].insert(ParseInt(slot.list.at(1)).value());
    }
    for (const auto& [item, amounts] : allowed) EXPECT_EQ(drawn[item], amounts) << "item " << item;
    // The loop above has put every allowed item into `drawn`, so equal sizes mean that no other
    // item came up.
    EXPECT_EQ(drawn.size(), allowed.size());
}

}  // namespace
}  // namespace tarnwick
