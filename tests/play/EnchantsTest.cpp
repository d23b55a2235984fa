/*
 * Measures what enchants do to the hero, the foe and the loot, and how they are bought, applied
 * and kept in loadouts. Wear prepares the record before the game starts; Spar then fixes the
 * fight's numbers so that damage and healing can be predicted, and Fire and Hit act in it. The
 * large table test measures each enchant without it, on worn gear and on an empty slot. The
 * remaining tests follow abilities across fights and purchases through their dialogs, often
 * changing the live player between a question and its answer.
 */
#include "base/Random.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/combat/EnemyHealthbar.h"
#include "game/activities/combat/EnemyStats.h"
#include "game/core/content/ItemDatabase.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "play/Fight.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

class Enchants : public Fight {
protected:
    static constexpr double kSturdy = 1e9;

    // Tier 6 and tier 7, so the gear adds 25% to an ability's bonus and 30% to an armour enchant's.
    Enchants() {
        options.framesPerSecond = 20;
        record.meleeWeapon = Id("Cobalt Sword");
        record.meleeArmor = Id("Mithril Platebody");
    }

    static const Enchant& Get(const char* id) { return *ItemDatabase::instance->GetEnchantById(id); }

    // Sets both halves that an enchant needs, the rank owned and the slot it sits on. It writes to
    // the record, so it has to run before the game starts.
    void Wear(std::string Player::*slot, const char* id, int rank) {
        record.enchants[id] = rank;
        record.*slot = id;
    }

    // A foe that neither strikes back nor dies, and a hero whose every hit deals 100.
    static void Spar() {
        Foe().StandDown();
        Foe().currentHp = Foe().maxHp = kSturdy;
        // A weakness would make the damage depend on the style used.
        Foe().weakAgainst = CombatStyles::Styles::None;
        Hero().player.meleeAccuracy = Hero().player.meleeAttack = 100;
        Hero().player.rangeAttack = Hero().player.magicAttack = 0;
        // A chance below zero rules out critical hits, so every strike stays at 100.
        Hero().player.criticalChance = -1;
    }
    // Returns the damage since Spar, not that of this call alone: after Hit(3) gave 300, a plain
    // Hit(1) would give 400. Hit(0) merely reads the total.
    static double Hit(int times) {
        for (int hit = 0; hit < times; ++hit) Hero().DoDamage();
        return kSturdy - Foe().currentHp;
    }
    static double StageLevel() {
        const std::string& line = CombatManager::instance->enemyHealthbar->enemyStats.text.GetText();
        // The number follows the last opening bracket of the line; stoi stops at the first
        // character that is not a digit.
        return std::stoi(line.substr(line.rfind('(') + 1));
    }
    // Tries both buttons, so the same measurement works whether the enchant is on the melee or the
    // range slot. The magic button is left to the tests that need it.
    void Fire() {
        for (const char* button : {"#meleeAbilityButton", "#rangeAbilityButton"}) {
            if (CanTap(button)) Tap(button);
        }
    }
    void EndFight() {
        Leave();
        Tap("Claim");
        // Without full health, the damage of one measurement would carry over into the next.
        Hero().RestoreHp(Live().maxHp);
    }
};

TEST_F(Enchants, EachChangesItsQuantityAndOnlyOnWornGear) {
    // Copper bars use up ore, so the supply must outlast every hour spent away.
    Give("Copper Ore", 1e6);
    for (const char* node : {"Normal Log", "Copper Bar"}) {
        const std::string key = PlayerManager::ItemKey(Id(node));
        for (auto* list : {&record.unlockedElements, &record.unlockedAutos, &record.activeAutos}) list->push_back(key);
        record.timers[key] = TimeText();
    }
    // With every rank at 5, what decides an effect in the table is the slot alone.
    for (const Enchant* enchant : ItemDatabase::instance->enchantList) record.enchants[enchant->enchantId] = 5;
    Start();
    OpenSlayerPane();

    const auto yield = [&](const char* item) {
        const double before = Count(item);
        Away(kHour);
        Tap("Okay");
        return Count(item) - before;
    };
    const auto loot = [&](int drops, float chance, float amount) {
        const double before = Count("Oak Log");
        // Replaces the foe's drops with copies of one entry. Many copies even out the dice; a
        // single one with chance 100 leaves nothing to them.
        Foe().drops.assign(drops, {ItemDatabase::instance->GetItemByName("Oak Log"), chance, amount, amount - 1});
        Slay();
        return Count("Oak Log") - before;
    };
    const auto healed = [&](const std::function<void()>& act) {
        Spar();
        // Starting at 1 leaves room below the maximum, which would otherwise cut the healing
        // short; the same 1 is taken off the result.
        Hero().player.currentHp = 1;
        act();
        return Live().currentHp - 1.0;
    };
    const auto hurt = [&] {
        Spar();
        Fire();
        const int before = Live().currentHp;
        // Twenty blows of 10 cost 200 when nothing stops them. A gain of -120 therefore means
        // twelve blows absorbed and 80 lost.
        for (int hit = 0; hit < 20; ++hit) Hero().BeDamaged(10, true);
        return static_cast<double>(before - Live().currentHp);
    };
    // Splits the strikes around a wait, to show effects that end or strike later. For
    // FrenziedStrikes, ten strikes deal 1000 plain and 1500 with it: the first five count double,
    // the five after 13 seconds no longer do.
    const auto dealt = [&](int hits, double wait, int laterHits) {
        Spar();
        Fire();
        Hit(hits);
        Wait(wait);
        return Hit(laterHits);
    };
    // Either kills the foe or waits out a death that the ability itself brings about, then reads
    // the level reached.
    const auto level = [&](bool slay) {
        Fire();
        slay ? Slay() : Wait(kDying);
        return StageLevel();
    };
    const auto haste = [&] {
        Wait(1.1);
        // Turns the fraction into percentage points, in which the gain of 26 is given.
        return 100.0 * Hero().timerReductionModifier;
    };

    // With the enchant, the quantity becomes `factor` times what it was, plus `gain`.
    struct Case {
        const char* id;
        bool inFight;
        std::function<double()> measure;
        // A tolerance of 0 asks for the exact number; the others leave room for rounding or
        // chance.
        double factor, gain, tolerance;
    };
    // The factors include the gear's share. Attacking gives 5% a rank, so 25% at rank 5; the
    // tier-7 armour adds 30% of that, 7.5%, which makes 32.5% and the factor 1.325.
    const Case cases[] = {
        {Enchant::Accurate, false, [&] { return Live().meleeAccuracy; }, 1.325, 0, 0.5},
        {Enchant::Attacking, false, [&] { return Live().meleeAttack; }, 1.325, 0, 0.5},
        {Enchant::Bountiful, false, [&] { return yield("Normal Log"); }, 1.65, 0, 4},
        {Enchant::Defending, false, [&] { return Live().defence; }, 1.325, 0, 0.5},
        {Enchant::Hastening, false, haste, 1, 26, 0.01},
        {Enchant::Leeching, true, [&] { return healed([] { Hit(1000); }); }, 1, 600, 200},
        {Enchant::Looting, true, [&] { return loot(1, 100, 1000); }, 1.65, 0, 0},
        {Enchant::Prestigious, false, [] { return PrestigeManager::GetPearlsFromPrestiging(1); }, 1.325, 0, 0.5},
        {Enchant::Resourceful, false, [&] { return yield("Copper Bar"); }, 1.65, 0, 4},
        {Enchant::Scavenging, true, [&] { return loot(2000, 50, 1); }, 1.325, 0, 100},
        // Six hits are absorbed, and their shield takes six more.
        {Enchant::Absorption, true, hurt, 1, -120, 0},
        {Enchant::BalancedAttack, true, [&] { return dealt(0, 0, 0); }, 1, 62 * 50, 0},
        {Enchant::ChargedAttack, true, [&] { return dealt(4, 7, 0); }, 3.5, 0, 0},
        {Enchant::EarthenShield, true, hurt, 1, -120, 0},
        {Enchant::Expedient, true, [&] { return level(true); }, 1, 1, 0},
        {Enchant::ExplodingStrikes, true, [&] { return dealt(11, 0, 0); }, 1, 1250, 0},
        {Enchant::FrenziedStrikes, true, [&] { return dealt(5, 13, 5); }, 1.5, 0, 0},
        {Enchant::HealingWaters, true, [&] { return healed([&] { Fire(); }); }, 1, 500, 0},
        {Enchant::Restoration, true, [&] { return healed([&] { Fire(), Wait(12); }); }, 1, 750, 0},
        {Enchant::StageJump, true, [&] { return level(false); }, 1, 12, 0},
    };
    // An enchant added to the content without a case of its own fails here.
    ASSERT_EQ(std::size(cases), ItemDatabase::instance->enchantList.size());

    for (const Case& each : cases) {
        const Enchant& enchant = Get(each.id);
        SCOPED_TRACE(enchant.GetDescription(5, Color::White()));
        // Puts the enchant on one slot, measures and clears the slot again, so that runs do not
        // mix. UpdateAllInformation has to follow the change of slot, since the live statistics
        // are read afterwards.
        const auto measureOn = [&](std::string Player::*slot, const char* id) {
            Hero().player.*slot = id;
            Hero().UpdateAllInformation();
            if (each.inFight) Enter("Slime Fields");
            // Seeded after the fight is entered, so that the runs to be compared start their
            // measurements from the same random numbers.
            Random::Seed(1);
            const double value = each.measure();
            if (each.inFight) EndFight();
            (Hero().player.*slot).clear();
            return value;
        };
        const bool weapon = enchant.enchantType == Enchant::EnchantType::Weapon;
        const auto wornSlot = weapon ? &Player::meleeWeaponEnchant : &Player::meleeArmorEnchant;
        // The record gives the hero melee gear alone, so an enchant on a range slot has nothing to
        // act through and must change nothing.
        const auto emptySlot = weapon ? &Player::rangeWeaponEnchant : &Player::rangeArmorEnchant;
        const double plain = measureOn(wornSlot, "");
        const double expected = plain * each.factor + each.gain;
        // Keeps the two ranges apart, so one value cannot pass both as changed and as plain.
        // Leeching, for one, gains 600 against twice its tolerance, 400.
        EXPECT_GT(std::abs(expected - plain), 2 * each.tolerance);
        EXPECT_NEAR(measureOn(wornSlot, each.id), expected, each.tolerance);
        EXPECT_NEAR(measureOn(emptySlot, each.id), plain, each.tolerance);
    }
}

TEST_F(Enchants, AButtonCountsChargesAndSecondsAndHasItsUses) {
    Wear(&Player::meleeWeaponEnchant, Enchant::EarthenShield, 1);
    Wear(&Player::magicWeaponEnchant, Enchant::FrenziedStrikes, 2);
    record.talents[Talent::ExtraAbilityUse] = 1;
    StartFight("Slime Fields");
    // The foe must stand down, or its own blows would use up the two charges.
    Spar();
    EXPECT_FALSE(CanTap("#rangeAbilityButton"));

    Heard();
    Tap("#meleeAbilityButton");
    EXPECT_THAT(Heard(), Contains("Sounds/abilityShield"));
    EXPECT_TRUE(Shows("2"));
    Hero().BeDamaged(10, true);
    // One charge is left, so the button stays shut; the second blow spends it, and the use given
    // by the talent opens the button again.
    Wait(0.1);
    EXPECT_FALSE(CanTap("#meleeAbilityButton"));
    Hero().BeDamaged(10, true);
    Wait(0.1);
    EXPECT_TRUE(CanTap("#meleeAbilityButton"));

    // The talent makes two uses. Each shows its seconds in tenths while it runs and is over after
    // 4.1 seconds; a third is refused.
    for (int use = 0; use < 2; ++use) {
        Tap("#magicAbilityButton");
        Wait(1);
        EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("2\\.[0-9]")));
        EXPECT_FALSE(CanTap("#magicAbilityButton"));
        Wait(3.1);
    }
    EXPECT_FALSE(CanTap("#magicAbilityButton"));
}

TEST_F(Enchants, AFightsEndDropsChargesAndStoredDamageButNotTheExplosionsCount) {
    record.rangeWeapon = Id("Maple Bow");
    Wear(&Player::meleeWeaponEnchant, Enchant::ExplodingStrikes, 1);
    Wear(&Player::rangeWeaponEnchant, Enchant::Absorption, 5);
    Wear(&Player::magicWeaponEnchant, Enchant::ChargedAttack, 1);
    StartFight("Slime Fields");
    Spar();
    Fire();
    // Seven strikes are now counted towards the explosion.
    EXPECT_EQ(Hit(7), 700);
    Tap("#magicAbilityButton");
    // The total stays at 700 because the three charged strikes are stored, not dealt.
    EXPECT_EQ(Hit(3), 700);
    EndFight();

    Enter("Slime Fields");
    Spar();
    // Long enough for a charged blow to be released, had it outlived the fight.
    Wait(7);
    Hero().BeDamaged(10, true);
    // The loss of 10 shows that the absorption charges of the first fight are gone.
    EXPECT_EQ(Live().currentHp, 990);
    Tap("#meleeAbilityButton");
    EXPECT_EQ(Hit(3), 300);
    // The count carried over: 7 strikes from the first fight and 3 here make 10, and the eleventh
    // deals 350, its own 100 and 250 more. The charged strikes did not count, or it would have
    // come sooner.
    EXPECT_EQ(Hit(1), 300 + 350);
}

TEST_F(Enchants, AnAbilityHitsNothingWhileNoEnemyLivesAndHealsNoFallenHero) {
    Wear(&Player::meleeWeaponEnchant, Enchant::BalancedAttack, 1);
    Wear(&Player::magicWeaponEnchant, Enchant::Restoration, 1);
    StartFight("Slime Fields");
    Foe().Die();
    // Tapped while the foe is dying, so the blow must not reach the next one, which stands at full
    // health after the wait.
    Tap("#meleeAbilityButton");
    Wait(kDying);
    EXPECT_EQ(Foe().currentHp, Foe().maxHp);

    Tap("#magicAbilityButton");
    // Lets the healing begin before the hero falls; what is left of it must not bring him back.
    Wait(0.5);
    Hero().BeDamaged(5000, true);
    Wait(kFade);
    EXPECT_EQ(Live().currentHp, 0);
}

TEST_F(Enchants, OneIsUnlockedInTheStoreUpgradedAndAppliedForGold) {
    Give("Light Parchment", 35);
    Give("Fire Runestone", 55);
    Give("Storm Runestone", 55);
    Give("Gold", 64001);
    record.meleeArmorTwo = Id("Copper Greaves");
    Start();
    // Fixes the store's offer after the start, so the test does not depend on what the day drew.
    Hero().player.dailyEnchants = {Enchant::Attacking};
    Tap("Store");
    Tap("Enchants");
    EXPECT_TRUE(Shows("Increases attack of all combat styles by 5%."));
    Tap("Unlock");
    EXPECT_TRUE(Shows("New: Attacking (Rank 1)"));
    Tap("#upgradeEnchantButton");
    Dismiss("Are you sure you want to unlock Attacking (Rank 1)?", "Yes");
    Dismiss("You have unlocked Attacking (Rank 1)! You can now apply it to gear in the Hero interface!");

    Tap("Hero");
    Tap("#enchantsOpenButton");
    // No weapon enchant is owned yet, so its section stays hidden, and the weapon's button below
    // cannot be tapped.
    EXPECT_FALSE(Shows("Weapon"));
    Tap("Upgrade");
    Tap("#upgradeEnchantButton");
    Dismiss("Are you sure you want to upgrade Attacking to rank 2?", "Yes");
    Dismiss("You have unlocked Attacking (Rank 2)!");
    // What is left after paying for two ranks, set against the needs of the third.
    EXPECT_TRUE(Shows("5/30"));
    EXPECT_TRUE(Shows("0/500"));
    EXPECT_FALSE(CanTap("#upgradeEnchantButton"));
    Tap("#enchantUpgradeMenu/closeButton");
    Tap("#enchantMenu/closeButton");

    EXPECT_FALSE(CanTap("#MeleeWeapon/enchantButton"));
    Tap("#MeleeArmor/enchantButton");
    // The tier-7 armour adds 30% of rank 2's 10%, which is 3%.
    EXPECT_TRUE(Shows("10% (+3%) attack"));
    Tap("Apply");
    Dismiss("Are you sure you want to apply this enchant for 64K Gold?", "Yes");
    EXPECT_EQ(Live().meleeArmorEnchant, Enchant::Attacking);
    // 64,001 - 64,000 leaves 1, so the price shortened to 64K on screen is charged in full.
    EXPECT_EQ(Count("Gold"), 1);
    EXPECT_FALSE(CanTap("#MeleeArmorTwo/enchantButton"));
}

TEST_F(Enchants, AGearBonusHalfwayBetweenTenthsGoesToTheEvenOne) {
    record.meleeArmor = Id("Adamant Platebody");
    record.enchants[Enchant::Leeching] = 1;
    Start();
    Tap("Hero");
    Tap("#MeleeArmor/enchantButton");
    EXPECT_TRUE(Shows("1% (+0.4%) leeched")) << "0.35 of a tier-8 piece";

    const Enchant& leeching = Get(Enchant::Leeching);
    // The gear's share grows by 5% a tier above the first: 0.85 at tier 18, which lies between 0.8
    // and 0.9 and goes to the even tenth.
    EXPECT_FLOAT_EQ(leeching.GetGearModifier(18), 0.8f);
    Hero().player.enchants[Enchant::Leeching] = 3;
    // Rank 3 at tier 14 gives 3 × 0.65 = 1.95, and here the even tenth is the upper one.
    EXPECT_FLOAT_EQ(leeching.GetGearModifier(14), 2.0f) << "1.95";
}

TEST_F(Enchants, NothingIsSoldToOneWhoCanNoLongerPayOrHasTheLastRank) {
    for (const char* material : {"Light Parchment", "Fire Runestone", "Storm Runestone"}) Give(material, 1e6);
    Give("Gold", 1e9);
    record.enchants[Enchant::Attacking] = 4;
    Start();
    Tap("Hero");
    Tap("#MeleeArmor/enchantButton");
    Tap("Apply");
    // The gold goes while the question is open, so Yes must check the price again and take
    // nothing.
    Hero().player.inventory[Id("Gold")] = 5;
    Tap("Yes");
    EXPECT_EQ(Live().meleeArmorEnchant, "");
    EXPECT_EQ(Count("Gold"), 5);

    Tap("#Attacking/infoButton");
    // Rank 5 is the last: after it the button reads Maxed, cannot be tapped, and no materials are
    // listed.
    for (const char* target : {"#upgradeEnchantButton", "Yes", "Okay"}) Tap(target);
    EXPECT_TRUE(Shows("Attacking (Rank 5)"));
    EXPECT_FALSE(CanTap("Maxed"));
    EXPECT_FALSE(Shows("Required Materials"));
}

TEST_F(Enchants, AStoredRankPastTheLastActsAsTheLastAndOneBelowNoneAsNone) {
    Wear(&Player::meleeWeaponEnchant, Enchant::StageJump, 2147483647);
    Wear(&Player::meleeArmorEnchant, Enchant::Attacking, -2147483647);
    StartFight("Slime Fields");
    EXPECT_EQ(Get(Enchant::Attacking).GetActiveModifier(), 0);
    const double before = StageLevel();
    Fire();
    Wait(kDying);
    // The same 12 levels as StageJump gives at rank 5 in the table above.
    EXPECT_EQ(StageLevel() - before, 12);
}

TEST_F(Enchants, ALoadoutIsBoughtSavedAndEquippedForGoldOutsideFights) {
    Wear(&Player::meleeWeaponEnchant, Enchant::Absorption, 1);
    Wear(&Player::meleeArmorEnchant, Enchant::Attacking, 2);
    // A row with one field has to be filled up to nine on loading, or reading its later slots
    // would go past its end.
    record.loadouts = {{{"4"}}};
    Give("Platinum", 1999);
    Give("Gold", 80000);
    Start();
    EXPECT_THAT(Live().loadouts, Each(testing::Field(&StringList::list, testing::SizeIs(9))));
    EXPECT_THAT(Live().loadouts.at(3).list, Each("-1"));

    Tap("Hero");
    Tap("Loadouts");
    Tap("#purchaseSlotButton");
    Dismiss("Are you sure you want to unlock a new loadout slot for 1K platinum?", "Yes");
    // The first slot took 1,000 of the 1,999 platinum, and the remaining 999 do not pay for
    // another.
    EXPECT_FALSE(CanTap("#purchaseSlotButton"));
    Tap("Save");
    Tap("Yes");
    // The first field is the melee armour's enchant and the third the melee weapon's; slots
    // without one are saved as empty text.
    EXPECT_THAT(Live().loadouts[0].list, ElementsAre("1", "", "10", "", "", "", "", "", ""));

    Hero().player.meleeWeaponEnchant = Hero().player.meleeArmorEnchant = "";
    // The saved row has nothing for this slot, and equipping must leave the enchant there alone.
    Hero().player.magicWeaponEnchant = Enchant::Expedient;
    // Being refused in combat must also cost nothing: 80,000 - 78,000 leaves exactly the 2,000
    // checked below, so one payment was made.
    Hero().inCombat = true;
    Tap("Equip: 78K");
    Tap("Yes");
    Dismiss("You cannot change your loadout while in combat!");
    Hero().inCombat = false;
    Tap("Equip: 78K");
    Tap("Yes");
    EXPECT_EQ(std::tie(Live().meleeArmorEnchant, Live().meleeWeaponEnchant, Live().magicWeaponEnchant),
              std::tuple("1", "10", "14"));
    EXPECT_EQ(Count("Gold"), 2000);
    EXPECT_FALSE(CanTap("#applyButton"));
}

TEST_F(Enchants, ALoadoutMovesAnEnchantOffTheSlotItWasOn) {
    record.rangeWeapon = Id("Maple Bow");
    Wear(&Player::rangeWeaponEnchant, Enchant::FrenziedStrikes, 1);
    record.loadoutElements = 1;
    // The third field is the melee weapon, while the enchant is worn on the bow; equipping must
    // clear the bow's slot.
    record.loadouts = {{{"", "", Enchant::FrenziedStrikes, "", "", "", "", "", ""}}};
    Give("Gold", 1e6);
    Start();
    Tap("Hero");
    Tap("Loadouts");
    Tap("#applyButton");
    Tap("Yes");
    EXPECT_EQ(std::tie(Live().meleeWeaponEnchant, Live().rangeWeaponEnchant), std::tuple("16", ""));

    // Loading again shows that the move was stored, and the buttons show that the fight goes by
    // it.
    Restart();
    OpenSlayerPane();
    Enter("Slime Fields");
    EXPECT_TRUE(CanTap("#meleeAbilityButton"));
    EXPECT_FALSE(CanTap("#rangeAbilityButton"));
}

// A row saved while one enchant could stand on two slots: the weapon enchant costs 7 × 2,000 gold on the tier-6 sword.
TEST_F(Enchants, ALoadoutStoredWithOneEnchantTwiceCostsItOnceAndPutsItOnTheFirst) {
    record.rangeWeapon = Id("Maple Bow");
    record.enchants[Enchant::FrenziedStrikes] = 1;
    record.loadoutElements = 1;
    record.loadouts = {{{"", "", Enchant::FrenziedStrikes, "", "", Enchant::FrenziedStrikes, "", "", ""}}};
    Give("Gold", 20000);
    Start();
    // The second entry is already gone after loading, before anything is equipped, so price and
    // slots are worked out from the mended row.
    EXPECT_THAT(Live().loadouts[0].list, ElementsAre("", "", "16", "", "", "", "", "", ""));
    Tap("Hero");
    Tap("Loadouts");
    Tap("Equip: 14K");
    Tap("Yes");
    EXPECT_EQ(std::tie(Live().meleeWeaponEnchant, Live().rangeWeaponEnchant), std::tuple("16", ""));
    EXPECT_EQ(Count("Gold"), 6000);
}

TEST_F(Enchants, OneStoredOnTwoSlotsStaysOnTheFirst) {
    record.rangeWeapon = Id("Maple Bow");
    Wear(&Player::rangeWeaponEnchant, Enchant::FrenziedStrikes, 1);
    Wear(&Player::meleeWeaponEnchant, Enchant::FrenziedStrikes, 1);
    Wear(&Player::magicWeaponEnchant, Enchant::FrenziedStrikes, 1);
    StartFight("Slime Fields");
    // First means the order melee, range, magic, not the order in which the slots were filled
    // above.
    EXPECT_EQ(std::tie(Live().meleeWeaponEnchant, Live().rangeWeaponEnchant, Live().magicWeaponEnchant),
              std::tuple("16", "", ""));
    EXPECT_TRUE(CanTap("#meleeAbilityButton"));
    EXPECT_FALSE(CanTap("#rangeAbilityButton"));
    EXPECT_FALSE(CanTap("#magicAbilityButton"));
}

}  // namespace
}  // namespace tarnwick
