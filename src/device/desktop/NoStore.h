#pragma once

#include "device/Services.h"

// A desktop has no app store behind it, and these say so: nobody signs in, no update waits, no review can be left.
namespace tarnwick::device {

class NoSignIn : public SignIn {
public:
    void Activate(const SignInConfiguration&) override {}
    void Authenticate(std::function<void(bool)> answer) override { answer(false); }
    std::string GetServerAuthCode() override { return ""; }
    std::string GetUserName() override { return ""; }
    void SignOut() override {}
};

class NoUpdates : public Updates {
public:
    void Query(std::function<void(UpdateAvailability)> answer) override { answer(UpdateAvailability::NotAvailable); }
    void StartImmediate(std::function<void()> abandoned) override { abandoned(); }
    void StartFlexible(std::function<void()>) override {}
    void CompleteFlexible() override {}
};

class NoReviews : public Reviews {
public:
    void Request(std::function<void(std::optional<std::string>)> answer) override {
        answer("This platform has no store to review the game in.");
    }
    void Launch() override {}
};

}  // namespace tarnwick::device
