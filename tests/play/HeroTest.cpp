/*
 * Checks the hero's look, gear and statistics by setting up a saved record, starting the game on
 * it and reading the screen or the live record afterwards. Changes to the record mostly come
 * before Start, since that is when the game takes them up. Two tests go below the screens and step
 * the animators of avatars made directly in the scene, comparing the sprites drawn with the frame
 * the animator reports. The last one measures the gear tiles at two window heights.
 */
#include <array>
#include <set>

#include "engine/widgets/Animator.h"
#include "game/core/content/GameSettings.h"
#include "game/core/content/Talent.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/hero/look/CustomizationManager.h"
#include "game/hero/look/Mob.h"
#include "game/hero/look/SpriteSkin.h"
#include "game/hero/look/StateRandomOffset.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

class Hero : public Scenario {
protected:
    // Looks up a layer of the avatar on the equipment menu, so what it returns is what an applied
    // look has really drawn, and the game must have started.
    static Image& Layer(const char* id) {
        return EquipmentMenu::instance->object.Widget<Object>("playerObjectImage").Widget<Image>(id);
    }

    void ApplyLook() {
        Tap("#confirmChanges");
        Dismiss("Are you sure you want to apply this look?", "Yes");
    }
};

TEST_F(Hero, ANewPlayerMustChooseALookAndEachGenderKeepsItsOwn) {
    // Without a created character the game opens the look editor by itself, and it cannot be
    // cancelled.
    record.createdCharacter = false;
    Start();
    EXPECT_FALSE(CanTap("#cancelChanges"));
    EXPECT_FALSE(ShowsPart("Outfit:"));
    Tap("#genderSelector/right");
    Tap("#hairSelector/right");
    Tap("#shirtSelector/right");
    // The hair and shirt were changed for the second gender. Going back must show the first one's
    // white shirt, and returning must bring both changes back.
    Tap("#genderSelector/left");
    EXPECT_TRUE(Shows("Shirt:\nWhite"));
    Tap("#genderSelector/right");
    EXPECT_TRUE(Shows("Shirt:\nViolet")) << "a colour's right arrow steps back, over the first";
    Tap("#shirtSelector/left");
    EXPECT_TRUE(Shows("Shirt:\nWhite")) << "and its left arrow forward, over the last";
    Tap("#shirtSelector/right");
    EXPECT_TRUE(Shows("Hair:\nPonytail"));
    ApplyLook();

    Restart();
    // The look was saved, so the editor does not open again after the restart.
    EXPECT_FALSE(ShowsPart("Gender:"));
    EXPECT_EQ(Live().gender, 1);
    EXPECT_EQ(Live().hairStyle, 1);
    EXPECT_EQ(Layer("shirt").GetColor(), Color::Hex(0xEE82EE));
}

TEST_F(Hero, TheEditorOffersWhatIsOwnedAndCancellingChangesNothing) {
    record.unlockedHats = {"4"};
    // This outfit is worn but not among what the record owns, so applying any look takes it off.
    record.outfit = 3;
    Start();
    Tap("Hero");
    Tap("#customizationButton");
    // Changes the skin only in the editor; after cancelling, neither the live record nor the
    // reopened editor may show it.
    Tap("#skinSelector/right");
    Tap("#cancelChanges");
    EXPECT_EQ(Live().skin, 0);

    Tap("#customizationButton");
    EXPECT_TRUE(Shows("Skin:\nFair"));
    EXPECT_TRUE(Shows("Outfit:\nNone")) << "still worn, so still offered, though no longer owned";
    // One step reaches the helmet, because hat 4 is the only one owned.
    Tap("#hatSelector/right");
    EXPECT_TRUE(Shows("Hat:\nHelmet"));
    ApplyLook();
    EXPECT_EQ(Live().hat, 4);
    EXPECT_EQ(Live().outfit, -1) << "it was no longer owned";
    // A helmet covers the hair, whose layer is made fully transparent.
    EXPECT_EQ(Layer("hair").GetColor().a, 0);
}

TEST_F(Hero, EveryLayerStaysInStepThroughEveryAnimation) {
    Start();
    for (const int gender : {0, 1}) {
        record.gender = gender;
        record.outfit = record.hat = 1;
        // The avatar is built straight from the altered record, so both genders can be tried
        // without a restart.
        Object& avatar = CustomizationManager::instance->GetPlayerObjectSprite(record, SceneRoot());
        Animator& animator = *avatar.Get<Animator>();
        const std::vector<Image*> layers = avatar.FindAll<Image>();
        ASSERT_EQ(layers.size(), 8u);

        std::set<int> framesSeen;
        for (const std::string state : {"Idle", "MeleeHit", "RangeHit", "MagicHit", "Hurt", "Dead"}) {
            animator.SetTrigger(state);
            // Cleared for every other state, so that the hero is held down only while the last one
            // is tested.
            animator.SetBool("Dead", state == "Dead");
            // 50 steps of 0.02 make one second for each state, with every layer compared after
            // each step.
            for (int step = 0; step < 50; ++step) {
                Wait(0.02);
                framesSeen.insert(animator.Frame());
                for (const Image* layer : layers)
                    ASSERT_EQ(layer->GetSprite().Frame(), animator.Frame() + SpriteSkin::kOutlinedFrames)
                        << state << " " << layer->Id();
            }
        }
        // Guards the comparison above, which would also hold if nothing moved: the six states
        // together must have shown 29 different frames.
        EXPECT_EQ(framesSeen.size(), 29u);
        const SpriteSheet hair = CustomizationManager::instance->GetCatalogue(gender).hair[0].texture;
        // Being in step is not enough; the hair must also come from this gender's own sheet.
        EXPECT_EQ(avatar.Widget<Image>("hair").GetSprite(), hair[animator.Frame() + SpriteSkin::kOutlinedFrames]);
        avatar.Destroy();
    }
}

TEST_F(Hero, AMobWearsItsSkinFromARandomPointOfItsLoop) {
    Start();
    std::vector<Object*> chicks;
    for (int made = 0; made < 6; ++made) {
        chicks.push_back(&Instantiate("Avatar", SceneRoot(),
                                      {{"component", "Mob"}, {"controller", "Pet"}, {"sheet", "Mob/ChickA"}}));
        // Replaces the sheet the mob was made with, so the sprites checked below must come from
        // ChickB.
        chicks.back()->Get<Mob>()->SetSkin("Mob/Chick", "B");
        chicks.back()->Get<Animator>()->AddBehaviour("Idle", std::make_unique<StateRandomOffset>());
    }
    Wait(0.2);
    std::set<int> frames;
    for (Object* chick : chicks) {
        const int frame = chick->Get<Animator>()->Frame();
        frames.insert(frame);
        EXPECT_EQ(chick->Get<Image>()->GetSprite(), SpriteSheet::Find("Mob/ChickB")[frame]);
    }
    // Six mobs started together would all show one frame without the random offset. With it they
    // could still agree by chance, which six make less likely than two.
    EXPECT_GT(frames.size(), 1u);
}

TEST_F(Hero, ARecordWithUnknownPartsStillPlays) {
    record.skin = 99;
    record.hairColor = -4;
    Start();
    Tap("Hero");
    Tap("#customizationButton");
    EXPECT_TRUE(Shows("Hair Color:\nWhite")) << "a damaged colour reads as the default look's";
    ApplyLook();
    // Applying the look writes the repaired values back, so the unknown skin 99 becomes the first
    // one.
    EXPECT_EQ(Live().skin, 0);
}

TEST_F(Hero, TheScreenShowsTheLevelAndTheStatistics) {
    record.playerXp = 200;
    record.meleeWeapon = Id("Copper Sword");
    record.meleeArmor = Id("Copper Platebody");
    record.talents[Talent::MeleeDamage] = 2;
    Give("Prestige Pearl", 40);
    Start();
    Tap("Hero");
    EXPECT_TRUE(Shows("Level: 1"));
    EXPECT_TRUE(Shows("1.99K"));
    Tap("#statInfoButton");
    // 40 pearls give 40%, one percent each.
    EXPECT_TRUE(ShowsPart("Pearl Boost: +40%"));
    EXPECT_TRUE(ShowsPart("Melee:\n\tDamage: +93\n\tAttack: +100\n\tAccuracy: +25"));
    EXPECT_TRUE(ShowsPart("Defence: +1%\nCritical chance: +1%\nHitpoints: +1K"));
    Tap("#closeButton");

    Tap("#RangeWeapon");
    EXPECT_TRUE(Shows("Range Weapon")) << "an empty slot leads to the armory";
}

TEST_F(Hero, AnEnchantIsRemovedFromItsSlotOnlyAfterAsking) {
    // At the highest level there is no next one to count towards, so the screen shows Max XP in
    // place of a number.
    SetHeroLevel(GameSettings::Get().maxPlayerLevel);
    record.meleeArmor = Id("Copper Platebody");
    record.meleeArmorEnchant = "0";
    // The rank is kept apart from the gear, under the enchant's id, and is what the question below
    // names as Rank 2.
    record.enchants["0"] = 2;
    Start();
    Tap("Hero");
    EXPECT_TRUE(Shows("Max XP"));
    Tap("#MeleeArmor");
    Tap("Unequip");
    // Answering No must leave both the armour and its enchant in place, or there would be no
    // enchant button to tap next.
    Dismiss("Removing this piece of gear will also remove the applied enchant. Are you sure you want to do this?",
            "No");
    Tap("#cardExitButton");

    // The button on the slot takes off the enchant alone and leaves the armour worn.
    Tap("#MeleeArmor/enchantButton");
    Dismiss("Are you sure you want to remove Accurate (Rank 2) from this piece of gear?", "Yes");
    EXPECT_EQ(Live().meleeArmorEnchant, "");
    EXPECT_EQ(Live().meleeArmor, Id("Copper Platebody"));
}

using HeroScreen = Scenario;

// The gear tiles of each side stand apart, and the badge of an enchant on one keeps off the tile below, at the shortest
// height and at a tall one.
TEST_F(HeroScreen, GearTilesAndTheirBadgesKeepApartAtEveryHeight) {
    options.host.pixels = {400, 640};
    StartLateGame();
    Tap("#heroTab");
    Object& pane = EquipmentMenu::instance->object;
    int badges = 0;
    for (const float height : {640.f, 900.f}) {
        SCOPED_TRACE(height);
        Phone().GetHost().Resize({400, height});
        // Gives the layout time to follow the new size before anything is measured.
        Wait(0.1);
        // Listed from top to bottom, as each tile is measured against the next one in its column.
        for (const auto& column : {std::array{"MagicArmor", "MeleeArmor", "MeleeArmorTwo"},
                                   std::array{"MagicArmorTwo", "RangeArmor", "RangeArmorTwo"}}) {
            for (size_t i = 0; i + 1 < column.size(); ++i) {
                Object& tile = *pane.Find(column[i]);
                const Rect below = pane.Find(column[i + 1])->ScreenRect();
                EXPECT_GE(below.y - tile.ScreenRect().Bottom(), 10) << column[i];
                const Object& badge = *tile.Find("enchantButton");
                // A tile without an enchant has its badge switched off, and its position says
                // nothing.
                if (!badge.IsActiveInHierarchy()) continue;
                ++badges;
                EXPECT_GE(below.y - badge.ScreenRect().Bottom(), 4) << column[i];
            }
        }
    }
    // Without a visible badge the checks on badges would pass by testing nothing.
    EXPECT_GT(badges, 0);
}

}  // namespace
}  // namespace tarnwick
