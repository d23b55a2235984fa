#include <cstdio>
#include <cstdlib>

#include "game/core/player/PlayerManager.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "play/Scenario.h"

namespace tarnwick {
namespace {

constexpr const char* kTutorialTaps[] = {"#speechBubble",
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

class Journey : public Scenario {
protected:
    void Dump(const char* label) {
        std::printf("==== %s\n", label);
        for (const std::string& text : Texts()) std::printf("T %s\n", text.c_str());
        for (const auto& control : Phone().Hand().Controls()) {
            std::printf("C %s | %s\n", control.path.c_str(), control.text.c_str());
        }
    }
    bool TryTap(const std::string& target) {
        try {
            Tap(target);
            return true;
        } catch (const DriveError&) {
            return false;
        }
    }
    void PlayTutorial() {
        Launch();
        Tap("Play as Guest");
        Settle();
        Wait(2);
        Tap("#confirmChanges");
        Tap("Yes");
        Wait(3);
        const int last = std::ssize(kTutorialTaps);
        for (int tries = 0; !Live().introductionFinished; ++tries) {
            ASSERT_LT(tries, 3000) << "stranded in the tutorial";
            const int step = TutorialManager::instance->CurrentStep();
            ASSERT_LT(step, last);
            const std::string target = kTutorialTaps[step];
            if (!target.empty()) TryTap(target);
            if (TutorialManager::instance->CurrentStep() == step) Wait(0.3);
        }
    }
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // A message that only needs acknowledging.
    void Acknowledge() {
        for (int i = 0; i < 10 && (TryTap("#cardExitButton") || TryTap("Okay") || TryTap("Claim")); ++i) {
        }
    }
    double Elapsed() { return Phone().GetHost().WorldNow() - started; }

    // What an attentive player does on a skill's pane: opens what is on offer, switches on its collectors and spends
    // the gold on the tool.
    void AttendPane() {
        for (const auto& control : Phone().Hand().Controls()) {
            if (control.text == "Tap to unlock!") {
                TryTap("#" + control.path);
                Acknowledge();
            }
        }
        for (const auto& control : Phone().Hand().Controls()) {
            static const std::string kToggle = "/button/autoLootToggle";
            if (!EndsWith(control.path, kToggle)) continue;
            const std::string node = control.path.substr(0, control.path.size() - kToggle.size());
            const std::string name = node.substr(node.rfind('/') + 1);
            const std::string key = "Item_" + Id(name);
            if (std::ranges::find(Live().activeAutos, key) != Live().activeAutos.end()) continue;
            TryTap("#" + control.path);
            Acknowledge();
        }
        for (const auto& control : Phone().Hand().Controls()) {
            if (control.text == "Tap to Start!") TryTap("#" + control.path);
        }
        TryTap("#showPurchasesButton");
        TryTap("+10");
        for (int i = 0; i < 3 && TryTap("Upgrade"); ++i) {
        }
    }
    void AttendSkills() {
        for (int pane = 0; pane < 9; ++pane) {
            AttendPane();
            TryTap("#nextSkillButton");
        }
    }
    void SellSurplus() {
        if (!TryTap("#inventoryTab")) return;
        TryTap("#keepToggle2");
        if (TryTap("#sellAllButton")) TryTap("Yes");
        Acknowledge();
        TryTap("#skillMenuButton");
    }
    void Report() {
        std::printf("%8.0f s  gold %.0f  total %.0f  levels", Elapsed(), Count("Gold"), Live().totalLevel);
        for (Skills skill : SkillsList::kAllSkills) std::printf(" %.0f", PlayerManager::instance->GetLevel(skill));
        std::printf("  hero xp %.0f", Live().playerXp);
        std::printf("\n");
    }

    DateTime started;
};

TEST_F(Journey, Explore) {
    options.framesPerSecond = 10;
    PlayTutorial();
    started = Phone().GetHost().WorldNow();
    Settle();
    for (int hour = 0; hour < 40; ++hour) {
        AttendSkills();
        SellSurplus();
        AttendSkills();
        Report();
        Away(hour < 6 ? kMinute * 5 : kHour);
        if (hour == 0) Dump("back");
        Acknowledge();
        if (hour == 0) Dump("acknowledged");
    }
    Dump("end");
}

}  // namespace
}  // namespace tarnwick
