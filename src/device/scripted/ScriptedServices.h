/*
 * Stands in for the device's services in memory: requests are stored in plain fields, and answers
 * are read from fields that a test sets beforehand. Callbacks run at once, inside the call that
 * takes them, except those of updates, which wait until EndStage ends the stage that Begin opened.
 */
#pragma once

#include <utility>

#include "device/Services.h"

// Services that answer as their public fields say and note what they were asked, so that a phone's paths run anywhere.
namespace tarnwick::device {

struct ScriptedCredentials : CredentialStore {
    std::string LoadPassword() override { return password; }
    void StorePassword(const std::string& newPassword) override { password = newPassword; }

    std::string password;
};

struct ScriptedNotifications : Notifications {
    void RegisterChannel(const NotificationChannel& newChannel) override { channel = newChannel; }
    void Schedule(const Notification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override { scheduled.clear(); }

    NotificationChannel channel;
    std::vector<Notification> scheduled;
};

struct ScriptedSignIn : SignIn {
    void Activate(const SignInConfiguration& newConfiguration) override { configuration = newConfiguration; }
    void Authenticate(std::function<void(bool)> answer) override {
        // Needs an earlier Activate as well as `accepts`, so once this sets `signedIn`,
        // `configuration` holds a value.
        signedIn = accepts && configuration;
        answer(signedIn);
    }
    std::string GetServerAuthCode() override {
        // The order matters: `configuration` is dereferenced only after `signedIn` has shown that
        // it is there.
        return signedIn && configuration->requestServerAuthCode ? serverAuthCode : "";
    }
    std::string GetUserName() override { return signedIn ? userName : ""; }
    void SignOut() override { signedIn = false; }

    bool accepts = false;
    std::string serverAuthCode;
    std::string userName;

    std::optional<SignInConfiguration> configuration;
    bool signedIn = false;
};

struct ScriptedUpdates : Updates {
    enum class Stage { Idle, Immediate, Downloading, Installed };

    void Query(std::function<void(UpdateAvailability)> answer) override { answer(availability); }
    void StartImmediate(std::function<void()> abandoned) override { Begin(Stage::Immediate, std::move(abandoned)); }
    void StartFlexible(std::function<void()> downloaded) override { Begin(Stage::Downloading, std::move(downloaded)); }
    void CompleteFlexible() override { stage = Stage::Installed; }

    // Ends the update in progress: the player backs out of an immediate one, a flexible one finishes its download.
    void EndStage() { std::exchange(onStageEnd, nullptr)(); }

    UpdateAvailability availability = UpdateAvailability::NotAvailable;
    Stage stage = Stage::Idle;

private:
    // A second update started before EndStage replaces the first, whose callback is then dropped
    // uncalled.
    void Begin(Stage next, std::function<void()> onEnd) {
        stage = next;
        onStageEnd = std::move(onEnd);
    }

    // Filled by Begin and emptied by EndStage before the call, so a callback may begin another
    // update without losing its new callback. Calling an empty std::function throws, so each
    // EndStage needs a Begin before it.
    std::function<void()> onStageEnd;
};

struct ScriptedReviews : Reviews {
    void Request(std::function<void(std::optional<std::string>)> answer) override { answer(error); }
    void Launch() override { launched = true; }

    // Left unset, it makes Request answer without an error.
    std::optional<std::string> error;
    bool launched = false;
};

struct ScriptedLinks : Links {
    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace tarnwick::device
