/*
 * Declares one screen that holds three panels: one to create an account, one to log in and one to
 * recover a password. Its widgets are references looked up by name while the component is
 * constructed, so they are bound before any of its methods can run. The name for a new account is
 * read straight from the create form when asked for, with no copy kept in the class.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace tarnwick {

// Where a player whom the device does not remember signs in, makes an account or recovers a password.
class LoginScreen : public Component, public Single<LoginScreen> {
public:
    void ShowScreen(bool state);
    // What the create-account form holds: a new record's first display name.
    const std::string& NewAccountName() const { return createUsernameField.GetText(); }

private:
    void Awake() override;
    void SetUpSocialButton();
    void SocialLogin();
    void ShowCreateScreen(bool state);
    void ShowLoginScreen(bool state);
    void ShowForgotScreen(bool state);
    void CreateAccountCheck();
    void CreateAccount(const std::string& username, const std::string& email, const std::string& password);
    void LoginCheck();
    void SendRecoveryEmailCheck();

    // The string is the name the widget is looked up by, so it must change together with the
    // widget's own name. A reference cannot be bound again later.
    Object& createAccountScreen = Widget<Object>("createAccountScreen");
    Button& createConfirmButton = Widget<Button>("createConfirmButton");
    InputField& createUsernameField = Widget<InputField>("createUsernameField");
    InputField& createEmailField = Widget<InputField>("createEmailField");
    InputField& createPasswordField = Widget<InputField>("createPasswordField");
    InputField& createConfirmPasswordField = Widget<InputField>("createConfirmPasswordField");

    Object& loginScreen = Widget<Object>("loginScreen");
    InputField& loginUsernameField = Widget<InputField>("loginUsernameField");
    InputField& loginPasswordField = Widget<InputField>("loginPasswordField");

    Object& forgotScreen = Widget<Object>("forgotScreen");
    InputField& forgotEmailField = Widget<InputField>("forgotEmailField");
};

}  // namespace tarnwick
