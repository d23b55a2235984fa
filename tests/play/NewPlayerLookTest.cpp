// What a player meets on the screens around the hero in the first minutes: the worn gear, the look, the login, the
// news, the leaderboards and the back key.
#include <utility>

#include "base/Files.h"
#include "game/activities/combat/LootMenu.h"
#include "game/core/AppSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/social/guild/GuildManager.h"
#include "play/Neighbours.h"

namespace tarnwick {
namespace {

using testing::Contains;

using FirstScreens = Scenario;

// The staff is put in the worn slot and not given to the inventory, so its tile has to be there on
// the strength of the worn one alone.
TEST_F(FirstScreens, TheWornStaffIsMarkedOnItsTileAndFillsItsSlot) {
    record.magicWeapon = Id("Staff");
    Start();
    Tap("#armoryTab");
    Wait(1);
    EXPECT_TRUE(CanTap("#Staff"));
    // Looks the badge up anew at each call, so the check after unequipping does not rest on a tile
    // that may have been rebuilt since.
    const auto markedWorn = [this] {
        return SceneRoot().Widget<Object>("armoryPane").Widget<Object>("Staff").Widget<Object>("wornBadge").IsShown();
    };
    EXPECT_TRUE(markedWorn());

    Tap("#heroTab");
    Wait(0.1);
    // Nothing is put in the melee slot in this test, so its background stands for an empty slot,
    // both here and after the staff is taken off.
    const Object& filled = SceneRoot().Widget<Object>("MagicWeapon");
    const Object& empty = SceneRoot().Widget<Object>("MeleeWeapon");
    EXPECT_NE(filled.Background(), empty.Background()) << "a filled slot must not look like an empty one";

    // Taken off, it is held again, and its tile reads its count.
    Tap("#MagicWeapon");
    Tap("Unequip");
    Tap("#armoryTab");
    Wait(1);
    EXPECT_FALSE(markedWorn());
    EXPECT_EQ(SceneRoot().Widget<Object>("MagicWeapon").Background(), empty.Background());
}

// Each look field is below zero, where it could not serve as an index. The game must still start,
// and fall back field by field to something it can draw.
TEST_F(FirstScreens, NegativeLookValuesDrawTheDefaultLook) {
    record.skin = -3;
    record.hairColor = -1;
    record.shirtColor = -7;
    record.outfit = -5;
    record.hat = -2;
    Start();
    Tap("#heroTab");
    Object& avatar = EquipmentMenu::instance->object.Widget<Object>("playerObjectImage");
    for (const char* layer : {"eyes", "hair", "shirt", "pants", "shoes"}) {
        EXPECT_TRUE(avatar.Widget<Image>(layer).GetSprite()) << layer << " is missing: the hero is drawn bare";
    }
    EXPECT_EQ(avatar.Widget<Image>("shirt").GetColor(), Color::White())
        << "a damaged colour reads as the default look's";
    Tap("Look");
    // The menu has to agree with the picture: skin -3 is named as the default, and outfit -5
    // counts as none, so no outfit line appears.
    EXPECT_TRUE(Shows("Skin:\nFair"));
    EXPECT_FALSE(ShowsPart("Outfit:"));
}

TEST_F(FirstScreens, TheLoginChoiceShowsNoProgressUntilAChoiceIsMade) {
    // Launch stops at the login choice, which Start would go past.
    Launch();
    ASSERT_TRUE(Shows("Play as Guest"));
    EXPECT_FALSE(Shows("Logging in...")) << "nothing is under way while the game waits for a choice";
    const Object& line = SceneRoot().Widget<Object>("progressLine");
    EXPECT_FALSE(line.IsShown());

    // Once chosen, the start-up shows its progress again.
    Tap("Play as Guest");
    // Checked before Settle, since the login may be over and the line gone once the replies are
    // in.
    EXPECT_TRUE(line.IsShown());
    Settle();
    EXPECT_TRUE(IsPlaying());
}

TEST_F(FirstScreens, NewsWaitsUntilTheWelcomeBackReportIsClosed) {
    // This save brings both things the test needs: a report on the time away and achievements
    // whose banners are due at once.
    StartWithDocument(ReadFile(AssetPath("fixtures/late-game.json")).value());
    // One look a second, so that a banner which comes and goes behind the report is not missed by
    // a single check at the end.
    for (int second = 0; second < 6; ++second) {
        Wait(1);
        ASSERT_TRUE(Shows("Welcome Back!"));
        EXPECT_FALSE(ShowsPart("Achievement unlocked")) << "after " << second + 1 << " s";
    }
    Tap("Okay");
    Wait(1);
    EXPECT_TRUE(ShowsPart("Achievement unlocked: "));

    // The rest wait while a window is open, and nothing of the last one is left on show meanwhile.
    Tap("#settingsButton");
    // Long enough for the banner already on show to run out, so a text still found here would be a
    // leftover or a new banner.
    Wait(8);
    EXPECT_FALSE(ShowsPart("Achievement unlocked"));
    // Closes the settings window, which releases the next banner.
    Back();
    Wait(1);
    EXPECT_TRUE(ShowsPart("Achievement unlocked: "));
}

TEST_F(FirstScreens, TheStarOfLootThatTheAdCannotDoubleIsExplained) {
    Start();
    // Opens the menu directly, without a fight, so the loot is exactly what the test names. The
    // short wait lets the menu draw before its texts are read.
    const auto report = [this](const LootList& loot) {
        LootMenu::instance->ShowCombatLootMenu(loot, "Monsters Killed: 1", false);
        Wait(0.1);
    };
    const Item* gold = ItemDatabase::instance->gold;
    // Gold can be doubled and platinum cannot, so the 2 platinum read as "2*" and the note
    // explains the star.
    report({{gold, 130}, {ItemDatabase::instance->platinum, 2}});
    EXPECT_TRUE(Shows("2*"));
    EXPECT_TRUE(Shows("The ad does not double these."));
    Tap("Claim");

    report({{gold, 130}});
    EXPECT_FALSE(Shows("The ad does not double these.")) << "without a star there is nothing to explain";
    Tap("Claim");

    // Where no ad is offered, the note would speak of one that is not there; the star stays.
    LootMenu::instance->ShowCacheLootMenu({{gold, 130}, {ItemDatabase::instance->platinum, 2}}, "");
    Wait(0.1);
    EXPECT_TRUE(Shows("2*"));
    EXPECT_FALSE(Shows("The ad does not double these.")) << "an opened cache offers no ad";
    Tap("Claim");
    // The setting is static and would carry over into later tests, so the old value is kept and
    // put back at the end. The checks in between are EXPECTs, which go on after a failure; an
    // ASSERT would return before the setting is restored.
    const bool offers = std::exchange(AppSettings::videoOffersEnabled, false);
    report({{gold, 130}, {ItemDatabase::instance->platinum, 2}});
    EXPECT_TRUE(Shows("2*"));
    EXPECT_FALSE(Shows("The ad does not double these.")) << "the player has turned the offers off";
    AppSettings::videoOffersEnabled = offers;
}

class NewPlayerGuild : public Neighbours {};

TEST_F(NewPlayerGuild, TheBackKeyClosesTheDialogOnTopBeforeAskingToQuit) {
    const std::string kQuit = "Are you sure you want to quit the game?";
    StartAsFounder();
    Join(Neighbour("Ann"), GuildManager::instance->guild.guildId, "Ann");
    // The phone learns of Ann from the backend and not from the test, so it gets a minute to fetch
    // the changed guild.
    Wait(kMinute);
    // The label that opens a dialog, and a control inside it. Whether that control can be tapped
    // tells whether the dialog is open.
    struct Case {
        const char* open;
        const char* inside;
    };
    for (const Case& dialog :
         {Case{"Applicants", "#pendingApplicationsMenu/closeButton"}, Case{"Donate", "#guildDonateMenu/cancelButton"},
          Case{"Edit Details", "#editDetailsPrompt/confirmButton"}}) {
        Taps({dialog.open});
        // An ASSERT, because Back with no dialog open would bring up the quit question and spoil
        // the cases that follow.
        ASSERT_TRUE(CanTap(dialog.inside));
        Back();
        Wait(0.5);
        EXPECT_FALSE(ShowsPart(kQuit)) << dialog.open;
        EXPECT_FALSE(CanTap(dialog.inside)) << dialog.open << " stays on screen";
    }

    // With nothing left open, the back key asks to quit, and again only brings nothing new.
    Back();
    Wait(0.5);
    EXPECT_TRUE(Shows(kQuit));
    Back();
    Wait(0.5);
    EXPECT_TRUE(Shows(kQuit));
    // One tap must clear the question. Had the second Back laid another on top of the first, the
    // text would still be found.
    Tap("No");
    EXPECT_FALSE(Shows(kQuit));
}

TEST_F(NewPlayerGuild, ALeaderboardListsThePlayerAsSoonAsItIsOpened) {
    // Replaces the level 11 that the fixture sets. No neighbour is created here, so the hero has
    // no rival, must rank first, and shows the level 120 as the score.
    SetHeroLevel(120);
    Start();
    Taps({"#heroTab", "Leaderboards"});
    EXPECT_TRUE(Shows("1. Player"));
    EXPECT_TRUE(Shows("120"));
    EXPECT_FALSE(Shows("Nobody is on this leaderboard yet."));
}

}  // namespace
}  // namespace tarnwick
