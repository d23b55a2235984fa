/*
 * Gives the player one amount field shared by a coin button and a platinum button; other classes
 * can show and close the screen, while choosing, checking and donating the amount stay private.
 */
#pragma once

#include <string>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

struct Item;

// Turns guild coins or platinum into the guild's experience.
class GuildDonateMenu : public Component, public Single<GuildDonateMenu> {
public:
    void Show() { object.SetActive(true); }
    void Close(bool playSound);

private:
    void Awake() override;
    void UpdateView() override;
    void IncrementAmount(int amount);
    void SetMaxAmount();
    void AskToDonate(const Item& item, const char* outcome);
    void Donate(const Item& item, int amount);
    int InputAmount() const;
    static bool CanDonate(const Item& item, int amount);
    static std::string GetButtonText(const Item& item, int amount);
    static int GetItemXp(const Item& item);

    // Widgets are looked up by name while the menu is being constructed, so these strings must
    // match the scene's.
    InputField& amountInput = Widget<InputField>("amountInput");
    Button& donateCoinsButton = Widget<Button>("donateCoinsButton");
    Button& donatePlatinumButton = Widget<Button>("donatePlatinumButton");

    Changed<int, double, double> shown;
};

}  // namespace tarnwick
