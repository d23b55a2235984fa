/*
 * Holds the state of a spin, which passes from the click handlers through Update to StopSpin, and
 * the last values shown, which spare the labels a rewrite when nothing has changed.
 */
#pragma once

#include <vector>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

class SpinElement;

// The wheel's window. A spin runs a light round the slots, and grants the one on which it stops.
class SpinMenu : public Component, public Single<SpinMenu> {
public:
    void OpenMenu();

private:
    static constexpr int kNoSlot = -1;

    void Awake() override;
    void CloseMenu();
    static void ShowInfo();

    void HandleSpinButton();
    void BuySpin();
    void StartSpin();
    void Update() override;
    void StopSpin();

    void UpdateView() override;
    void UpdateSpinButton();
    void UpdateOfferButton();

    Object& wheel = Widget<Object>("wheel");
    Object& pointer = Widget<Object>("pointer");
    Button& exitButton = Widget<Button>("closeButton");
    Button& spinButton = Widget<Button>("spinButton");
    Object& platinumImage = Widget<Object>("platinumImage");
    Button& viewButton = Widget<Button>("viewButton");

    // In slot order, so that a slot number serves as the index here and in the rewards.
    std::vector<SpinElement*> spinElements;
    bool spinning = false;
    // Has a meaning only while spinning is true.
    double endTime = 0;
    // Keeps its value after a spin, so the winning slot stays highlighted.
    int litSlot = kNoSlot;
    Changed<int, double> shownSpins;
    Changed<int, bool> shownOffer;
};

}  // namespace tarnwick
