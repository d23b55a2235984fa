/*
 * Checks pets from the medals that unlock them to the hits they land. Medals and talents are
 * written into the record before the game starts; the tests then go through the pet menu or a
 * fight and compare what is shown with the record and the pet database. SummonFox prepares an
 * owned, active fox for the tests that need one at work.
 */
#include <set>

#include "engine/scene/Runtime.h"
#include "engine/widgets/Image.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/content/Talent.h"
#include "game/hero/pets/PetFighter.h"
#include "game/hero/pets/PetMenu.h"
#include "play/Fight.h"

namespace tarnwick {
namespace {

class Pets : public Fight {
protected:
    // With a fox of rank 1, at full health.
    void SummonFox() {
        // Ten medals make rank 1. A fox adds 30 hit points a rank, 60 at rank 2 in the collection
        // test, so full health is 1000 + 30 = 1030.
        Give("Fox Medal", 10);
        record.activePet = Fox().petId;
        record.currentHp = 1030;
    }

    static const Pet& Fox() { return *PetDatabase::instance->GetPetByName("Fox"); }
};

TEST_F(Pets, TheCollectionShowsProgressAndOnlyAnOwnedPetIsSummoned) {
    Give("Chick Medal", 9);
    Give("Fox Medal", 150);
    Give("Dragon Medal", 1000);
    record.talents[Talent::PetAttackRate] = 1;
    Start();
    Tap("Hero");
    Tap("#Pet");
    // Nine of the ten medals for rank 1; 150 less the 100 that rank 2 takes, on the way to 200
    // more; and a pet with no rank left to gain.
    for (const char* progress : {"9/10", "50/200", "MAX"}) EXPECT_TRUE(Shows(progress));

    Tap("#Chick");
    // Below rank 1 a pet is not owned yet, so its card shows zeros and offers neither button.
    EXPECT_TRUE(ShowsPart("Speed: 0\nDamage: 0\nHitpoint Boost: 0"));
    EXPECT_FALSE(Shows("Summon") || Shows("Change Skin"));
    Tap("#cardExitButton");
    Tap("#Fox");
    EXPECT_TRUE(ShowsPart("Speed: 6\n"));
    EXPECT_TRUE(ShowsPart("Hitpoint Boost: 60"));
    Tap("Summon");
    EXPECT_EQ(Live().activePet, Fox().petId);
    Tap("#Fox");
    EXPECT_TRUE(Shows("Summoned"));
    EXPECT_FALSE(CanTap("Summoned"));

    for (const char* target : {"#cardExitButton", "#petMenu/closeButton", "#Pet", "Dismiss"}) Tap(target);
    EXPECT_EQ(Live().activePet, "");
}

TEST_F(Pets, AnOwnedSkinShowsInTheTileTheMedalAndTheFight) {
    SummonFox();
    record.petSkins = {Fox().petId + "+B"};
    Start();
    // Skin B is owned and gets applied. Skin C is not, so tapping it brings the refusal and must
    // leave B in place.
    for (const char* target : {"Hero", "Pets", "#Fox", "Change Skin", "#skinB", "#skinC"}) Tap(target);
    Dismiss("You haven't unlocked this pet skin yet! Visit the shop every day to check for new skins!");
    const Sprite icon = Sprite::Find("Portraits/FoxB");
    EXPECT_EQ(PetMenu::instance->object.Widget<Object>("Fox").Widget<Image>("iconImage").GetSprite(), icon);

    // After a restart the medal's picture can come from nothing but the saved record.
    Restart();
    EXPECT_EQ(Fox().medal->sprite, icon);
    OpenSlayerPane();
    Enter("Slime Fields");
    PetFighter* fighter = SceneRoot().FindFirst<PetFighter>();
    ASSERT_TRUE(fighter);
    const Sprite frame = fighter->object.Get<Image>()->GetSprite();
    // The animation may be at any frame by now, so the sprite is compared with the same frame of
    // the skin's own sheet.
    EXPECT_EQ(frame, SpriteSheet::Find("Mob/FoxB")[frame.Frame()]);
}

TEST_F(Pets, APetAttacksAtItsPaceUnlessTheEnemyIsShieldedFromIt) {
    SummonFox();
    record.talents[Talent::PetAttackRate] = 2;
    record.talents[Talent::PetDamage] = 1;
    StartFight("Slime Fields");
    Player& hero = Hero().player;
    hero.meleeAccuracy = hero.rangeAccuracy = hero.magicAccuracy = 20;
    hero.meleeAttack = hero.rangeAttack = hero.magicAttack = 10;
    // Far more than the pet can take off in the test: 70 hits of 25 are 1750.
    Foe().currentHp = Foe().maxHp = 1e6;

    // 12.5 rounds to 12, and a doubled hit deals 25.
    std::multiset<double> hits;
    // Steps of 0.02 s are much shorter than the seventh of a second between hits, so a drop in
    // health is one hit and not two added together.
    for (const double end = Time::Now() + 10; Time::Now() < end;) {
        const double before = Foe().currentHp;
        Wait(0.02);
        if (Foe().currentHp < before) hits.insert(before - Foe().currentHp);
    }
    EXPECT_NEAR(hits.size(), 70, 1);
    // Doubling comes before rounding: 2 × 12.5 is 25, where a rounded 12 would give 24.
    EXPECT_EQ(hits.count(12) + hits.count(25), hits.size());
    EXPECT_GT(hits.count(25), 0);
    EXPECT_LT(hits.count(25), 20);

    Foe().petCanAttack = false;
    const double before = Foe().currentHp;
    Wait(1);
    EXPECT_EQ(Foe().currentHp, before);
}

}  // namespace
}  // namespace tarnwick
