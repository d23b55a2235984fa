#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the game asks of the operating system and its store. An answer comes on the main thread, at once or later.
namespace tarnwick::device {

// The platform's protected storage, which has one entry for the game: the account's password.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Empty when none is stored.
    virtual std::string LoadPassword() = 0;
    // An empty password clears the stored one.
    virtual void StorePassword(const std::string& password) = 0;
};

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    // Counted on the device's own clock, from the moment it is scheduled.
    double delaySeconds = 0;
};

// Reminders shown by the operating system while the player is away.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

struct SignInConfiguration {
    std::vector<std::string> scopes;
    bool requestServerAuthCode = false;
    bool requestEmail = false;
};

// Google Play Games' sign-in of the device's user.
class SignIn {
public:
    virtual ~SignIn() = default;

    virtual void Activate(const SignInConfiguration& configuration) = 0;
    virtual void Authenticate(std::function<void(bool accepted)> answer) = 0;
    // What the backend takes as proof of the signed-in user.
    virtual std::string GetServerAuthCode() = 0;
    virtual std::string GetUserName() = 0;
    virtual void SignOut() = 0;
};

enum class UpdateAvailability { QueryFailed, NotAvailable, Available };

// The store's in-app update.
class Updates {
public:
    virtual ~Updates() = default;

    virtual void Query(std::function<void(UpdateAvailability)> answer) = 0;
    // The store takes over the screen and restarts the app, so `abandoned` runs only when the update did not happen.
    virtual void StartImmediate(std::function<void()> abandoned) = 0;
    // Downloads while the game goes on.
    virtual void StartFlexible(std::function<void()> downloaded) = 0;
    // Installs what was downloaded and restarts the app.
    virtual void CompleteFlexible() = 0;
};

// The store's in-app review.
class Reviews {
public:
    virtual ~Reviews() = default;

    virtual void Request(std::function<void(std::optional<std::string> error)> answer) = 0;
    virtual void Launch() = 0;
};

// Hands an address to the browser, the mail program or the store.
class Links {
public:
    virtual ~Links() = default;

    virtual void Open(const std::string& url) = 0;
};

}  // namespace tarnwick::device
