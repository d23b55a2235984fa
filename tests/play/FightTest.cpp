/*
 * Plays whole fights by taps and simulated waits, then checks what the screen shows and what the
 * running game holds. A test prepares the hero in `record` and `options` before `Start`, and once
 * the game runs it changes or reads the hero through `Hero()` and `Live()` instead. The waits
 * matter as much as the taps: a fight exists only after its fade, and a slain enemy is handed over
 * only after `kDying`. Some tests call the game's own objects directly, to reach moments or
 * amounts that taps could not bring about on cue.
 */
#include "play/Fight.h"

#include <fmt/core.h>

#include <limits>
#include <map>
#include <set>
#include <utility>

#include "game/activities/combat/CombatFloatingText.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/activities/combat/GuildBossInterface.h"
#include "game/activities/combat/StageObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/ui/feedback/PlayerHealthbar.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::StartsWith;

TEST_F(Fight, TapsAttackOnceASecondAndEachStyleHasItsOwnCooldown) {
    StartFight("Slime Fields");
    // Drops the clips played on the way in, so that the count below covers the five taps alone.
    Heard();
    for (int tap = 0; tap < 5; ++tap) Tap("#attackButton");
    EXPECT_LT(Foe().currentHp, 1000);
    // One swing for five taps: the other four fall within the second that the first one starts.
    EXPECT_THAT(Heard(), Contains(StartsWith("Sounds/sword")).Times(1));

    EXPECT_FALSE(CanTap("#rangeButton"));
    // The switch to magic goes through although melee was tapped just before, so one style's
    // cooldown does not hold up another. The second tap on melee meets melee's own cooldown and
    // changes nothing, which leaves magic chosen.
    Tap("#meleeButton");
    Tap("#magicButton");
    Tap("#meleeButton");
    EXPECT_EQ(CombatManager::instance->playerStyle, CombatStyles::Styles::Magic);

    Leave();
    Tap("Claim");
    // A wounded hero can be asked to confirm before a fight, and `Enter` answers no such question.
    Hero().RestoreHp(1000);
    Enter("Slime Fields");
    EXPECT_EQ(CombatManager::instance->playerStyle, CombatStyles::Styles::Magic);
}

TEST_F(Fight, NumbersInTheAirTogetherKeepApartAndOnTheScreen) {
    StartFight("Slime Fields");
    CombatManager& fight = *CombatManager::instance;
    // Collects the numbers over both fighters, as it searches everything under the combat manager.
    const auto shown = [&] {
        std::vector<Rect> rects;
        for (const CombatFloatingText* number : fight.object.FindAll<CombatFloatingText>()) {
            if (number->InUse()) rects.push_back(number->object.ScreenRect());
        }
        return rects;
    };
    for (const bool onHero : {false, true}) {
        for (int hit = 0; hit < 4; ++hit) {
            if (onHero) fight.PlayCombatFloatingTextOnPlayer(123456, Color::White());
            // The third hit alone passes true as the last argument, so both kinds of number have
            // to find room beside each other.
            if (!onHero) fight.PlayCombatFloatingTextOnEnemy(123456, nullptr, Color::White(), hit == 2);
            Wait(0.1);
        }
        // The oldest of four has gone to make room.
        const std::vector<Rect> numbers = shown();
        ASSERT_EQ(numbers.size(), 3);
        for (size_t a = 0; a < numbers.size(); ++a) {
            EXPECT_GE(numbers[a].x, 0) << onHero;
            EXPECT_LE(numbers[a].Right(), 400) << onHero;
            // Starting at a + 1 compares each pair once: three numbers make three pairs.
            for (size_t b = a + 1; b < numbers.size(); ++b) {
                EXPECT_TRUE(numbers[a].Intersection(numbers[b]).Empty()) << onHero << a << " and " << b;
            }
        }
        // Lets the enemy's numbers run out before the hero's turn. `shown` does not tell the
        // fighters apart, so leftovers would push the next count above three.
        Wait(1.1);
    }
}

using LateFight = Scenario;

// A hero of the late game with a pet, against a boss that heals: a few numbers at a time stay in the air, between the
// health bars, at either height. Over one fighter three are read at once: a new number sends those older than the two
// before it away within a tenth of a second.
TEST_F(LateFight, KeepsAFewNumbersInTheAirAndNoneOverTheHealthBars) {
    constexpr int kReadOverOneFighter = 3;
    constexpr double kGoneWithin = 0.1;
    options.host.pixels = {400, 640};
    StartLateGame();
    Tap("#previousSkillButton");
    Tap("Bosses");
    Tap("#Elementals/startButton");
    if (Shows("Enter Anyway")) Tap("Enter Anyway");
    Wait(2.5);
    Tap("#meleeButton");
    CombatManager& fight = *CombatManager::instance;
    // Collected once, because the objects are reused: `InUse` tells which of them are in the air
    // at a given moment.
    const std::vector<CombatFloatingText*> pool = fight.object.FindAll<CombatFloatingText>();
    // The numbers in the air, each with when it was played, kept clear of both health bars.
    using Played = std::pair<const CombatFloatingText*, double>;
    const auto inAir = [&] {
        const Rect bars[] = {fight.enemyHealthbar->object.ScreenRect(), fight.playerHealthbar->object.ScreenRect()};
        std::set<Played> numbers;
        for (const CombatFloatingText* number : pool) {
            if (!number->InUse()) continue;
            // The pointer alone does not identify a number, since the same object may be played
            // again between two looks. Paired with its start time, a replayed object counts as a
            // new number.
            numbers.emplace(number, number->PlayedAt());
            for (const Rect& bar : bars) EXPECT_TRUE(number->object.ScreenRect().Intersection(bar).Empty());
        }
        return numbers;
    };
    int most = 0;
    for (const float height : {640.f, 900.f}) {
        SCOPED_TRACE(height);
        Phone().GetHost().Resize({400, height});
        // Stops the test if the fight is already over, as the loop below would then have little or
        // nothing to look at for this height.
        ASSERT_TRUE(PlayerManager::instance->inCombat);
        // Until the hero falls, when the fight fades out.
        for (int frame = 0; frame < 100 && Live().currentHp > 0; ++frame) {
            Tap("#attackButton");
            Wait(0.05);
            const std::set<Played> before = inAir();
            // The extra 0.05 s keeps the second look clear of the very edge of the time allowed
            // for old numbers to go.
            Wait(kGoneWithin + 0.05);
            std::map<std::pair<float, float>, int> stayed;
            for (const Played& number : inAir()) {
                // Adds one only for a number that was also there at the first look; a newer one
                // adds zero. Numbers are grouped by the position of their fighter, so three over
                // the hero and three over the boss pass, but four over either do not.
                stayed[{number.first->fighter.x, number.first->fighter.y}] += before.contains(number);
            }
            for (const auto& [fighter, count] : stayed) {
                EXPECT_LE(count, kReadOverOneFighter) << "over " << fighter.first << ", " << fighter.second;
                most = std::max(most, count);
            }
        }
    }
    std::printf("most numbers that stayed over one fighter: %d\n", most);
    // Guards against passing on an empty sky: at least once, two numbers must have stayed over the
    // same fighter.
    EXPECT_GT(most, 1);
}

TEST_F(Fight, AHitSpendsTheShieldThenTemporaryPointsAndKillsAtZero) {
    record.tempHp = 10;
    record.talents[Talent::HealAfterWin] = 1;
    StartFight("Slime Fields");
    Hero().player.shieldHp = 80;
    // Takes nothing off the hits below, which pass true as their second argument and land in full.
    Hero().player.defence = 50;
    const auto layers = [&] { return std::tuple(Live().shieldHp, Live().tempHp, Live().currentHp); };
    Hero().BeDamaged(30, true);
    EXPECT_EQ(layers(), std::tuple(50, 10, 1000));
    // Of these 70 points the remaining shield takes 50, the temporary points 10, and health the
    // last 10: 1000 becomes 990.
    Hero().BeDamaged(70, true);
    EXPECT_EQ(layers(), std::tuple(0, 0, 990));

    Slay();
    Slay();
    Heard();
    Tap("Leave");
    // The hero falls while the question about leaving is still open, and only then is it answered.
    // The fight must end once, as a defeat, hence a single losing jingle. With shield and
    // temporary points spent, damage equal to the current health brings it to exactly zero.
    Hero().BeDamaged(Live().currentHp, true);
    Tap("Yes");
    Wait(kFade);
    EXPECT_THAT(Heard(), Contains("Jingles/battleLose").Times(1));
    EXPECT_TRUE(ShowsPart("Monsters Killed: 2\nStage: 2\nLevels Gained: 0\nXP Gained: 210\n"));
    // The talent that heals after a win does not raise a fallen hero, even with two kills behind
    // him.
    EXPECT_EQ(Live().currentHp, 0);
    EXPECT_EQ(Hero().GetBestSlayerStages(1), 2);
    EXPECT_TRUE(CanTap("Claim"));
}

TEST_F(Fight, AnEnemyKeepsAttackingHoweverOftenItIsHitAndDiesOnce) {
    StartFight("Slime Fields");
    // 180 hits at 0.02 s apart cover 3.6 s. If a hit restarted the enemy's attack, it would never
    // land one in that time.
    for (int frame = 0; frame < 180; ++frame) {
        Foe().BeDamaged(1, nullptr, false);
        Wait(0.02);
    }
    // One or two attacks of 9 points each, depending on where the last one falls.
    EXPECT_THAT(Live().currentHp, testing::AnyOf(991, 982));

    // Three fatal hits and a direct `Die` all arrive before the enemy is handed over, yet they
    // make one kill. Damage counts only the health that was left: 180 from the loop and 820 here
    // give 1000, not 15180.
    for (int hit = 0; hit < 3; ++hit) Foe().BeDamaged(5000, nullptr, false);
    Foe().Die();
    Wait(2 * kDying);
    EXPECT_EQ(Live().monstersKilled, 1);
    EXPECT_EQ(CombatManager::instance->playerDamageDone, 1000);
}

TEST_F(Fight, EndlessMonstersGrowWithTheLevelAndSaturate) {
    StartFight("Pumpkin Patch");
    // Jumps from level 1 to level 11.
    CombatManager::instance->StageJump(10);
    Wait(kDying);
    EXPECT_TRUE(ShowsPart(" (11)"));
    EXPECT_EQ(std::tuple(Foe().maxHp, Foe().attack, Foe().accuracy, Foe().xp), std::tuple(4000, 40, 28, 400));
    EXPECT_EQ(Live().monstersKilled, 1);
    // The jump pays 200 for each of the ten levels passed, though it counts as a single kill
    // above. The level 11 monster itself is worth 400.
    EXPECT_EQ(Live().playerXp, 10 * 200);

    // Attack is already 40 at level 11, so at this level it no longer fits an int and has to stop
    // at the largest value instead of wrapping round.
    Foe().SetStats(std::numeric_limits<int>::max());
    EXPECT_EQ(Foe().attack, std::numeric_limits<int>::max());
}

TEST_F(Fight, PlatinumDropsWithinAnAllowanceThatStartsUsedUp) {
    options.framesPerSecond = 10;
    StartFight("Slime Fields");
    const auto slayHoarder = [&] {
        // Replaces the drops of the enemy now standing. It has to be done before each kill, as the
        // next enemy comes with drops of its own.
        Foe().drops.assign(4, {ItemDatabase::instance->platinum, 100, 4, 3});
        Slay();
        Wait(0.3);
    };
    // Nothing drops right after the start, however much the enemy carries; the allowance has to
    // build up over time first.
    slayHoarder();
    EXPECT_EQ(Count("Platinum"), 0);
    Wait(kMinute);
    slayHoarder();
    slayHoarder();
    // Two kills share what one minute has allowed, so the total is exact although the drops are
    // handed out by two enemies.
    EXPECT_EQ(Count("Platinum"), 10);
}

TEST_F(Fight, AWoundedHeroIsWarnedAndOneWithoutHealthPaysNothing) {
    record.currentHp = 0;
    Give("Slayer Ticket", 6);
    Start();
    OpenSlayerPane();
    Tap("Bosses");
    Tap("#Gilded Slime/startButton");
    Tap("Enter Anyway");
    Dismiss("You can't fight now, you don't have any health! Eat some food to restore your health!");
    // The refusal comes before the charge: the hero confirmed the warning, but still has all six
    // tickets.
    EXPECT_EQ(Count("Slayer Ticket"), 6);

    Tap("#Gilded Slime/startButton");
    Wait(1);
    Tap("View Ad to Heal!");
    EXPECT_EQ(Live().currentHp, 1000);
    // The advertisement only heals. The fight that was being asked about does not begin by itself
    // and has to be started again.
    EXPECT_TRUE(CombatManager::instance->IsIdle());
    EXPECT_FALSE(CanTap("#The Pumpking/openControls/startButton"));
    Enter("Gilded Slime");
    EXPECT_TRUE(Shows("25K/25K (100%)"));
    EXPECT_FALSE(CanTap("#minimizeButton"));
    // The entry costs all six tickets, and this time they are taken.
    EXPECT_EQ(Count("Slayer Ticket"), 0);
}

TEST_F(Fight, ASecondStartDuringTheFadeIsNeitherMadeNorCharged) {
    Give("Slayer Ticket", 100);
    record.talents[Talent::BossDiscount] = 1;
    Start();
    OpenSlayerPane();
    Tap("Bosses");
    Tap("#Gilded Slime/startButton");
    for (StageObject* card : ObjectManager::instance->stageObjects) {
        // Calls every other card directly while the first fight is still fading in, so the guard
        // must sit in `LoadFight` and not merely in what a tap can reach.
        if (card->stage.stageId != "-1") card->LoadFight();
    }
    Wait(kFade);
    EXPECT_EQ(Foe().enemyName, "Gilded Slime");
    // One entry at 5 tickets, which is the usual 6 less the discount from the talent. A second
    // charge would show as 90 or less.
    EXPECT_EQ(Count("Slayer Ticket"), 95);
}

// The guild's answer to a boss fight may come while a prestige has the screen faded: the prestige and then the fight
// both go ahead.
TEST_F(Fight, AFightStartedDuringAPrestigesFadeFollowsThePrestige) {
    Start();
    PrestigeManager::instance->Prestige(1, false, 0);
    Wait(1);
    for (StageObject* card : ObjectManager::instance->stageObjects) {
        if (card->stage.stageName == "Slime Fields") card->LoadFight();
    }
    // This is 4.1 s after the prestige began: it has been carried out, but the waiting fight must
    // not have started. One second later it has.
    Wait(3.1);
    EXPECT_EQ(Live().prestiges, 1);
    EXPECT_FALSE(Hero().inCombat);
    Wait(1);
    EXPECT_TRUE(Hero().inCombat);
    EXPECT_NE(BattleArea::instance->activeMonster, nullptr);
    Wait(1.1);
    Tap("Okay");
    Leave();
    EXPECT_TRUE(CanTap("Claim"));
}

TEST_F(Fight, AClearedRosterIsLootedOnceAndCanBeDoubledAndRushed) {
    // Enough for three entries at 96 each. The fight and the rush use two, which leaves the 96
    // expected at the end.
    Give("Slayer Ticket", 3 * 96);
    Give("Boss Rush Token", 2);
    record.talents[Talent::HealAfterWin] = 1;
    StartFight("Elementals");
    // Leaves room for the talent's healing to show; it brings the hero back to 1000 after the win.
    Hero().player.currentHp = 900;
    for (const char* name : {"Earth Giant", "Water Witch", "Flame Knight", "Storm Beast"}) {
        EXPECT_TRUE(Shows(name));
        // Checked before each kill, so it also proves that the first three bosses paid nothing:
        // the loot waits for the whole roster.
        EXPECT_EQ(Count("Gold"), 0);
        Slay();
    }
    Wait(kFade);
    EXPECT_THAT(Heard(), Contains("Jingles/battleWin").Times(1));
    EXPECT_TRUE(ShowsPart("XP Gained: 50K"));
    EXPECT_EQ(std::tuple(Live().bossesKilled, Hero().GetBossKillCount(5), Live().currentHp), std::tuple(4, 1, 1000));

    const double gold = Count("Gold");
    EXPECT_GE(gold, 4000);
    Tap("View Ad to\nDouble!");
    EXPECT_EQ(Count("Gold"), 2 * gold);
    EXPECT_FALSE(CanTap("#viewAdButton"));

    Tap("Boss Rush");
    EXPECT_GE(Count("Gold"), 2 * gold + 4000);
    // A rush adds one to the bosses killed, where the fight itself added four, and costs one token
    // and a full entry.
    EXPECT_EQ(std::tuple(Live().bossesKilled, Count("Boss Rush Token"), Count("Slayer Ticket")), std::tuple(5, 1, 96));
    EXPECT_TRUE(CanTap("View Ad to\nDouble!"));
    // A second rush is refused although a token and the tickets for it remain, while the new loot
    // may be doubled again.
    EXPECT_FALSE(CanTap("#bossRushButton"));
}

TEST_F(Fight, AMinimisedFightGoesOnByItselfAndLeavesNothingBehind) {
    options.framesPerSecond = 10;
    record.meleeWeapon = Id("Starmetal Sword");
    // Keeps the hero standing through more than ten minutes of fighting without any care from the
    // player.
    record.tempHp = 1'000'000;
    record.unlockedAutos = record.activeAutos = {"Stage_10"};
    StartFight("Slime Fields");
    // The fewest over a few seconds, when no effect is playing.
    const auto countObjects = [&] {
        // Starts at the largest value so that the first sample replaces it. Thirty samples at 0.1
        // s cover three seconds.
        size_t fewest = SIZE_MAX;
        for (int frame = 0; frame < 30; ++frame) {
            Wait(0.1);
            fewest = std::min(fewest, CombatManager::instance->object.FindAll<Object>().size());
        }
        return fewest;
    };
    // The baseline is taken after a minute, so that objects created once and then reused are
    // already there.
    Wait(kMinute);
    const size_t afterOneMinute = countObjects();
    EXPECT_FALSE(CanTap("#challengesButton"));

    Tap("#minimizeButton");
    EXPECT_TRUE(CanTap("#challengesButton"));
    OpenSlayerPane();
    Tap("#Pumpkin Patch/startButton");
    Dismiss("You are already fighting something! Finish that fight before starting another one!");
    const double kills = Live().monstersKilled;
    Wait(4 * kMinute);
    // Kills go on while the fight is hidden, with no tap on the attack button.
    EXPECT_GT(Live().monstersKilled, kills + 20);

    Tap("#skillMenuButton");
    Wait(0.5);
    Tap("#skillMenu/Slayer");
    Wait(5 * kMinute);
    // Equal, not merely close: an object left behind by each kill would add up over the nine
    // minutes since the baseline.
    EXPECT_EQ(countObjects(), afterOneMinute);
    Leave();
    Tap("Claim");
    EXPECT_TRUE(CanTap("#heroTab"));
    EXPECT_EQ(BattleArea::instance->activeMonster, nullptr);
}

TEST_F(Fight, CardsUnlockByLevelAndTheDaysFirstTicketIsFree) {
    // The constructor opened every stage, so this has to be undone before `Start` for a card to be
    // locked at all.
    record.unlockedElements.clear();
    // One level short of the 40 that the locked card names.
    SetLevel(Skills::Slayer, 39);
    Start();
    OpenSlayerPane();
    EXPECT_TRUE(Shows("Locked until level 40"));
    Tap("#Pumpkin Patch");
    EXPECT_TRUE(ShowsPart("-Slayer tickets,\n-Tier 2 resources,\n-Common pet medals"));
    Tap("#cardExitButton");
    EXPECT_TRUE(CanTap("#Pumpkin Patch/openControls/startButton"));
    EXPECT_FALSE(Shows("+1"));

    Tap("Free!");
    EXPECT_EQ(Count("Slayer Ticket"), 1);
    EXPECT_TRUE(Shows("x1K"));
    EXPECT_FALSE(CanTap("#upgradeButton"));
}

TEST_F(Fight, AStageCardListsTheDropsOfItsKindAndTier) {
    SetLevel(Skills::Slayer, 400'000);
    Start();
    OpenSlayerPane();
    // The first two rows differ only in difficulty, and at 3 the tier 1 resources are gone. A
    // single boss lists armor of its tier and, at a low chance, of the next; the roster lists
    // caches instead.
    const struct {
        const char* stage;
        int difficulty;
        const char* drops;
    } cases[] = {
        {"Slime Fields", 0,
         "Stage drops: \n-Gold,\n-Platinum,\n-Slayer tickets,\n-Tier 1 resources,\n-Common pet medals,\n-Uncommon pet "
         "medals,\n-Rare pet medals"},
        {"Slime Fields", 3,
         "Stage drops: \n-Gold,\n-Platinum,\n-Slayer tickets,\n-Common pet medals,\n-Uncommon pet medals,\n-Rare pet "
         "medals"},
        {"Gilded Slime", 0,
         "Stage drops: \n-Gold,\n-Platinum,\n-Ashen dust,\n-Tier 1 resources,\n-Tier 1 armor,\n-Tier 2 armor (low "
         "chance),\n-Epic pet medals"},
        {"Mad Knight", 1,
         "Stage drops: \n-Gold,\n-Platinum,\n-Cerulean dust,\n-Tier 8 resources,\n-Tier 8 armor,\n-Tier 9 armor (low "
         "chance),\n-Epic pet medals"},
        {"Elementals", 2, "Stage drops: \n-Gold,\n-Platinum,\n-Aurum dust,\n-Armor caches,\n-Epic pet medals"},
    };
    for (const auto& [stage, difficulty, drops] : cases) {
        SCOPED_TRACE(stage);
        // The table keeps the bosses last. The first of them finds no card within reach and
        // switches the list; those after it are already in view.
        if (!CanTap("#" + std::string(stage) + "/infoButton")) Tap("Bosses");
        // The difficulty is chosen before the card is opened, as the list of drops depends on it.
        Tap(fmt::format("#{}/difficulty{}Toggle", stage, difficulty));
        Tap(fmt::format("#{}/infoButton", stage));
        EXPECT_TRUE(Shows(drops));
        Tap("#cardExitButton");
    }
}

TEST_F(Fight, ABossGivesEventCurrencyUpToTheDailyLimit) {
    options.host.now = DateTime::From(2025, 12, 10);
    Give("Slayer Ticket", 100);
    Give("Boss Rush Token", 1);
    StartFight("Gilded Slime");
    // One short of the limit: the kill brings the count to 100, and the rush that follows adds no
    // second box.
    Hero().player.dailyEventCurrencyEarned = 99;
    Slay();
    Wait(kFade);
    EXPECT_EQ(Count("Gift Box"), 1);
    Tap("Boss Rush");
    EXPECT_EQ(Count("Gift Box"), 1);
}

TEST_F(Fight, AnUnarmedHeroCannotAttackAndFallsInTheEnd) {
    options.framesPerSecond = 10;
    record.meleeWeapon = record.magicWeapon = "";
    record.unlockedAutos = record.activeAutos = {"Stage_18"};
    StartFight("Elemental Plane");
    Tap("#attackButton");
    Wait(3 * kMinute);
    // Neither the tap nor three minutes with the automatic attack switched on did any damage.
    EXPECT_TRUE(ShowsPart("Damage Done: 0"));
    EXPECT_EQ(Live().currentHp, 0);
}

TEST_F(Fight, AGuildBossFightIsWonByOutlastingOrSlayingItAndLostByLeaving) {
    options.framesPerSecond = 10;
    record.tempHp = 10'000;
    Start();
    const auto fightUntil = [&](auto end) {
        GuildBossInterface::instance->selectedBossLevel = 25;
        // Loads the guild's stage directly, without the steps a player takes in the guild pane to
        // get there.
        CombatManager::instance->LoadStage(*SceneRoot().Widget<Object>("guildPane").FindFirst<StageObject>(),
                                           CombatStyles::Styles::Melee);
        Wait(kFade);
        // Counted once the fight is on, so that the difference holds only what its end pays.
        const double coins = Count("Guild Coin");
        end();
        Wait(kFade);
        EXPECT_TRUE(Shows("Damage Done: 0"));
        Tap("Claim");
        return Count("Guild Coin") - coins;
    };
    // Two coins for the level and five for the difficulty, on top of a drop of five to eleven.
    const auto winnings = testing::AllOf(testing::Ge(12), testing::Le(18));

    EXPECT_THAT(fightUntil([&] {
                    // With the 2.1 s of the fade this is 59.1 s after loading, when the clock
                    // shows its last second. The 1.2 s below carry it past the minute, and
                    // outlasting the boss wins.
                    Wait(57);
                    EXPECT_TRUE(Shows("00:00:01"));
                    EXPECT_EQ(Live().guildBossFights, 0);
                    Wait(1.2);
                }),
                winnings);
    // Calling `Die` wins without any damage by the hero, which is why the report reads zero here
    // too.
    EXPECT_THAT(fightUntil([&] { Slay(); }), winnings);
    EXPECT_EQ(fightUntil([&] { Leave(); }), 0);
    // Two of three fights count, for the total and for the week alike: the one that was left does
    // not.
    EXPECT_EQ(std::tuple(Live().guildBossFights, Live().guildBossFightsWeekly), std::tuple(2, 2));
}

TEST_F(Fight, AHigherDifficultyRaisesTheTier) {
    Start();
    OpenSlayerPane();
    Tap("#Slime Fields/difficulty1Toggle");
    Enter("Slime Fields");
    EXPECT_TRUE(ShowsPart(" +1 (1)"));
    // Twelve times the 1000 of the same stage at the lowest difficulty, though the monster is
    // still at level 1.
    EXPECT_EQ(Foe().maxHp, 12'000);
}

}  // namespace
}  // namespace tarnwick
