#include "base/Files.h"
#include "base/Numbers.h"
#include "engine/graphics/Bitmap.h"
#include "engine/widgets/Widgets.h"
#include "game/activities/combat/CombatFloatingText.h"
#include "game/activities/combat/CombatManager.h"
#include "game/activities/enemies/BossMonster.h"
#include "game/ui/feedback/FloatingText.h"
#include "play/Fight.h"
#include "play/TutorialTaps.h"

namespace tarnwick {
namespace {

using Styles = CombatStyles::Styles;

// A widget by the ids on its way down from the root.
template <class T = Object>
T& Find(const std::string& path) {
    Object* parent = &SceneRoot();
    size_t start = 0;
    for (size_t end; (end = path.find('/', start)) != std::string::npos; start = end + 1) {
        parent = &parent->Widget<Object>(path.substr(start, end - start));
    }
    return parent->Widget<T>(path.substr(start));
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); }

class FirstMinutes : public NewHero {
protected:
    void CreateHero() {
        options.framesPerSecond = 20;
        NewHero::CreateHero();
    }
};

// Pim asks for ten upgrades. Each opens the bulk row for a while, and sends up a caption; neither hides the skill's
// title and bar, nor the button that the next tap is for, and the caption is never cut by that button.
TEST_F(FirstMinutes, TheAxeUpgradesLeaveTheTitleBarAndUpgradeButtonInSight) {
    CreateHero();
    PlayUpTo(5);
    Wait(1.1);
    const Object& upgrade = Find("woodcuttingPane/upgradeButton");
    const Object& row = Find("woodcuttingPane/upgradeBackground");
    for (int tap = 0; tap < 3; ++tap) {
        Tap("#woodcuttingPane/upgradeButton");
        ASSERT_TRUE(row.IsShown());
        for (const char* part :
             {"woodcuttingPane/title", "woodcuttingPane/experienceBar", "woodcuttingPane/upgradeButton"}) {
            EXPECT_FALSE(Overlap(row.ScreenRect(), Find(part).ScreenRect())) << part;
        }
        int shown = 0;
        for (const FloatingText* caption : Find("woodcuttingPane").FindAll<FloatingText>()) {
            if (!caption->object.IsShown()) continue;
            ++shown;
            const Rect letters = caption->object.Widget<Text>("text").LettersRect();
            EXPECT_FALSE(Overlap(letters, upgrade.ScreenRect())) << "tap " << tap;
            EXPECT_EQ(letters.Intersection(SceneRoot().ScreenRect()), letters);
        }
        EXPECT_GT(shown, 0);
    }
    EXPECT_TRUE(CanTap("#woodcuttingPane/upgradeButton"));
    Wait(2.2);
    EXPECT_FALSE(row.IsShown());
}

// Pim dims all but the upgrade button; the yellow caption that answers its tap rises over that dim, not muddied by it.
TEST_F(FirstMinutes, TheUpgradesCaptionRisesBrightOverPimsDim) {
    CreateHero();
    PlayUpTo(5);
    Wait(1.1);
    Tap("#woodcuttingPane/upgradeButton");
    std::vector<Rect> captions;
    for (const FloatingText* caption : Find("woodcuttingPane").FindAll<FloatingText>()) {
        if (caption->object.IsShown()) captions.push_back(caption->object.Widget<Text>("text").LettersRect());
    }
    ASSERT_EQ(captions.size(), 1u);
    const Rect letters = captions[0];

    const TemporaryFolder folder;
    Phone().Shot(folder.Path() + "/shot.png");
    const Bitmap shot = Bitmap::Load(folder.Path() + "/shot.png");
    const float scale = static_cast<float>(shot.width) / SceneRoot().ScreenRect().width;
    int brightest = 0;
    for (int y = RoundToInt(letters.y * scale); y < RoundToInt(letters.Bottom() * scale); ++y) {
        for (int x = RoundToInt(letters.x * scale); x < RoundToInt(letters.Right() * scale); ++x) {
            brightest = std::max<int>(brightest, shot.At(x, y).r);
        }
    }
    // The caption's yellow has a red of 240; under the dim it would show at little more than half of that.
    EXPECT_GT(brightest, 215);
}

// In the first fight only the attack reaches the game. Leave, which would do nothing, is greyed as the styles without
// a weapon are.
TEST_F(FirstMinutes, TheFirstFightGreysLeave) {
    CreateHero();
    PlayUpTo(kFightStep);
    Wait(1.5);
    TapUnlessCovered("#speechBubble");
    const auto& leave = Find<Button>("slayerInterface/leaveButton");
    ASSERT_TRUE(leave.IsShown());
    EXPECT_FALSE(leave.IsInteractable());
    EXPECT_FALSE(Find<Button>("slayerInterface/meleeButton").IsInteractable());
    PlayUpTo(std::ssize(kTutorialTaps));
    ASSERT_TRUE(Live().introductionFinished);
}

class FightLooks : public Fight {
protected:
    FightLooks() {
        Give("Slayer Ticket", 1000);
        record.tempHp = 1'000'000;
    }
};

TEST_F(FightLooks, LeaveCanBeTappedOnceThereIsNoIntroduction) {
    StartFight("Slime Fields");
    EXPECT_TRUE(CanTap("Leave"));
}

// A fight that is hidden goes on, and the top bar says so on every screen until a tap brings it back.
TEST_F(FightLooks, AHiddenFightIsNamedInTheTopBarAndComesBackFromThere) {
    StartFight("Slime Fields");
    EXPECT_FALSE(CanTap("#fightReminder"));
    Tap("Hide");
    EXPECT_FALSE(CanTap("Leave"));
    EXPECT_TRUE(Shows("Slime Fields (1)"));
    Tap("#heroTab");
    Slay();
    EXPECT_TRUE(Shows("Slime Fields (2)"));
    Tap("#fightReminder");
    EXPECT_TRUE(CanTap("Leave"));
    EXPECT_FALSE(CanTap("#fightReminder"));
    Leave();
    EXPECT_FALSE(CanTap("#fightReminder"));
}

// A number keeps its colour while it fades, so that white stays white on the sky, and green green.
TEST_F(FightLooks, DamageNumbersFadeWithoutDarkening) {
    StartFight("Slime Fields");
    Tap("#attackButton");
    Wait(0.3);
    std::vector<CombatFloatingText*> numbers;
    for (CombatFloatingText* number : CombatManager::instance->object.FindAll<CombatFloatingText>()) {
        if (number->InUse()) numbers.push_back(number);
    }
    ASSERT_FALSE(numbers.empty());
    for (const CombatFloatingText* number : numbers) {
        const Color tint = number->object.Tint();
        EXPECT_LT(tint.a, 1);
        EXPECT_EQ(tint.WithAlpha(1), Color::White());
    }
}

// Without a weakness, the card says so in words: the icon alone reads as a style of its own.
TEST_F(FightLooks, ABossWithoutAWeaknessSaysSo) {
    StartFight("Elementals");
    auto& boss = static_cast<BossMonster&>(Foe());
    boss.weakAgainst = Styles::None;
    Wait(0.1);
    EXPECT_TRUE(Shows("No weakness"));
    EXPECT_FALSE(Shows("Weak to"));
    boss.weakAgainst = Styles::Magic;
    Wait(0.1);
    EXPECT_TRUE(Shows("Weak to"));
}

}  // namespace
}  // namespace tarnwick
