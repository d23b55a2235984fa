// What a player meets on the screens around the hero in the first minutes: the worn gear, the look, the login, the
// news, the leaderboards and the back key.
#include "base/Files.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/social/guild/GuildManager.h"
#include "play/Neighbours.h"

namespace tarnwick {
namespace {

using testing::Contains;

using FirstScreens = Scenario;

TEST_F(FirstScreens, TheWornStaffIsMarkedOnItsTileAndFillsItsSlot) {
    record.magicWeapon = Id("Staff");
    Start();
    Tap("#armoryTab");
    Wait(1);
    EXPECT_TRUE(CanTap("#Staff"));
    EXPECT_THAT(Texts(), Contains("Worn"));

    Tap("#heroTab");
    Wait(0.1);
    const Object& filled = SceneRoot().Widget<Object>("MagicWeapon");
    const Object& empty = SceneRoot().Widget<Object>("MeleeWeapon");
    EXPECT_NE(filled.Background(), empty.Background()) << "a filled slot must not look like an empty one";

    // Taken off, it is held again, and its tile reads its count.
    Tap("#MagicWeapon");
    Tap("Unequip");
    Tap("#armoryTab");
    Wait(1);
    EXPECT_THAT(Texts(), testing::Not(Contains("Worn")));
    EXPECT_EQ(SceneRoot().Widget<Object>("MagicWeapon").Background(), empty.Background());
}

}  // namespace
}  // namespace tarnwick
