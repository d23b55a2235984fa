/*
 * Holds the prestige window's controls and the values it last displayed; Open rebuilds the item
 * lists, while UpdateView keeps the buttons and texts current.
 */
#pragma once

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Shows what a prestige would give, cost, keep and take, and asks before it starts one.
class PrestigeMenu : public Component, public Single<PrestigeMenu> {
public:
    void Open();
    // The reset passes false and so closes the window without the closing sound.
    void Close(bool sound);

private:
    void Awake() override;
    void SpawnItems();
    void ShowHelpPrompt(bool state);
    static void PrestigeButton(int multiplier);
    static void PromptForPrestige(int multiplier, bool doubleTokenUsed);

    void UpdateView() override;
    void UpdateYields(double pearls, bool hasToken);
    void UpdateLevels(double total, double highest);

    Button& prestigeButton = Widget<Button>("singleButton");
    Button& prestigeButtonDouble = Widget<Button>("doubleButton");
    Button& prestigeButtonTriple = Widget<Button>("tripleButton");
    Text& descriptionText = Widget<Text>("descriptionText");
    Object& helpPrompt = Widget<Object>("helpPrompt");

    // The yield of a single prestige and whether a double token is held.
    Changed<double, bool> shownYields;
    Changed<double, double> shownLevels;
};

}  // namespace tarnwick
