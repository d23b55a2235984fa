/*
 * Declares the account panel with its two edit forms, for the username and the password. The three
 * public methods show or hide them, and the private ones carry a confirmed change through to its
 * end.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Shows the account, and lets the player rename it, link it, leave it or delete it.
class ManageAccountScreen : public Component, public Single<ManageAccountScreen> {
public:
    // Also picks the rows that fit the current login status, so open the panel through this rather
    // than by activating the object.
    void ShowScreen(bool state);
    void ShowEditUsernameScreen(bool state);
    void ShowEditPasswordScreen(bool state);

private:
    void Awake() override;
    void UpdateView() override;
    void ChangeUsernameCheck();
    void ChangePasswordCheck();
    void LogoutCheck();
    void LinkAccountCheck();
    void LinkAccount();
    void LinkGoogleAccount(bool signedIn);
    // Deletion runs through these three in order, each of the first two asking once.
    void DeleteAccountCheck();
    void DeleteAccountConfirm();
    void DeleteAccount();

    Text& mainUsernameText = Widget<Text>("mainUsernameText");
    Button& mainEditUsernameButton = Widget<Button>("mainEditUsernameButton");
    Text& mainEmailText = Widget<Text>("mainEmailText");
    // Shows the account type, not an id.
    Text& mainUserIdText = Widget<Text>("mainUserIdText");
    Object& passwordRow = Widget<Object>("passwordRow");
    Object& emailRow = Widget<Object>("emailRow");
    Object& linkRow = Widget<Object>("linkRow");

    Object& editUsernameScreen = Widget<Object>("editUsernameScreen");
    InputField& editUsernameField = Widget<InputField>("editUsernameField");
    Object& editPasswordScreen = Widget<Object>("editPasswordScreen");
};

}  // namespace tarnwick
