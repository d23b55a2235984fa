/*
 * Declares a pane whose two sections exclude each other: both public toggles go through
 * ShowSection, which shows one and hides the other.
 */
#pragma once

#include "game/activities/skilling/SkillPane.h"

namespace tarnwick {

// The slayer skill's pane: the endless stages, the bosses, and slayer tickets for gold.
class SlayerSkillPane : public SkillPane {
public:
    void ToggleSectionOne(bool playSound) { ShowSection(true, playSound); }
    void ToggleSectionTwo(bool playSound) { ShowSection(false, playSound); }

private:
    void Awake() override;
    void UpdateView() override;
    void Purchase(int amount) override;
    void UpdateUpgradeButton(const UpgradeButton& upgrade) override;
    void ShowSection(bool first, bool playSound);

    // Holds the cards of the endless stages; scrollViewTwo holds the bosses.
    Object& scrollViewOne = Widget<Object>("scrollViewOne");
    Object& scrollViewTwo = Widget<Object>("scrollViewTwo");
    Button& scrollViewOneButton = Widget<Button>("scrollViewOneButton");
    Button& scrollViewTwoButton = Widget<Button>("scrollViewTwoButton");
    // The count last written to the tool text, which is formatted again when the count held
    // differs.
    Changed<double> shownTickets;
};

}  // namespace tarnwick
