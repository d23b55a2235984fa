#pragma once

#include "game/progression/tutorial/TutorialManager.h"
#include "play/Scenario.h"

namespace tarnwick {

// What a player taps at each step of the introduction, and again for as long as the step lasts; nothing where there
// is only waiting.
inline constexpr const char* kTutorialTaps[] = {"#speechBubble",
                                                "",
                                                "#Normal Log/button",
                                                "#Normal Log/button",
                                                "",
                                                "#woodcuttingPane/upgradeButton",
                                                "#Normal Log/autoLootToggle",
                                                "#skillMenuButton",
                                                "#skillMenu/Mining",
                                                "#White Crystal/button",
                                                "#White Crystal/button",
                                                "",
                                                "#skillMenuButton",
                                                "#skillMenu/Crafting",
                                                "#Magic Crystal/button",
                                                "#Magic Crystal/button",
                                                "",
                                                "#craftingPane/Staff/button",
                                                "#craftingPane/Staff/button",
                                                "",
                                                "#armoryTab",
                                                "#armoryPane/Staff",
                                                "Equip",
                                                "#armoryTab",
                                                "#skillMenuButton",
                                                "#skillMenu/Slayer",
                                                "#Slime Fields",
                                                "#Slime Fields/startButton",
                                                "#attackButton",
                                                "Claim",
                                                "#speechBubble",
                                                "#speechBubble",
                                                "#speechBubble"};

// The step that lasts as long as the first fight.
inline constexpr int kFightStep = 28;

// A new player: a guest on a fresh installation who has chosen a look and stands at the introduction's first step.
class NewHero : public Scenario {
protected:
    void CreateHero() {
        Launch();
        Tap("Play as Guest");
        Settle();
        Wait(2);
        Tap("#confirmChanges");
        Tap("Yes");
        Wait(3);
    }

    static int Step() { return TutorialManager::instance->CurrentStep(); }

    // A fade covers the screen now and then.
    void TapUnlessCovered(const std::string& target) {
        try {
            Tap(target);
        } catch (const DriveError&) {
        }
    }

    void PlayStep() {
        const int step = Step();
        const std::string target = kTutorialTaps[step];
        for (int tries = 0; Step() == step; ++tries) {
            ASSERT_LT(tries, 400) << "stranded in step " << step;
            if (!target.empty()) TapUnlessCovered(target);
            if (Step() == step) Wait(0.3);
        }
    }

    void PlayUpTo(int step) {
        while (Step() < step && !HasFatalFailure()) PlayStep();
    }
};

}  // namespace tarnwick
