#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/TitleData.h"
#include "server/ServiceOptions.h"

namespace tarnwick::server {

class Database;

// What the people who run the game do to its backend. Players are named by master id. Bad input throws
// std::runtime_error and changes nothing. Safe on any thread, and from another process while the server runs.
class Operator {
public:
    Operator(Database& db, const ServiceOptions& options) : db(db), options(options) {}

    void SetCloudVariables(const std::string& json);

    // Posts a mail to every player and gives its id. The body is the JSON text that the game reads.
    std::string PostNews(const std::string& title, const std::string& body);
    void RemoveNews(const std::string& newsId);
    std::vector<backend::TitleNewsItem> ListNews();

    // A negative amount takes away. Gives the new balance.
    int GrantCurrency(const std::string& playerId, const std::string& currency, int amount);
    void SetBanned(const std::string& playerId, bool banned);

    struct PlayerSummary {
        std::string playerId;
        std::string displayName;
        std::string username;
        std::string contactEmail;
    };
    // Those whose id, display name, user name or e-mail address is that text, in any case.
    std::vector<PlayerSummary> FindPlayers(const std::string& text);

    // For the driver and for tests, which set an account up before the game starts and look into it afterwards.
    std::string FindOrCreateGuest(const std::string& deviceId);
    void StoreUserData(const std::string& playerId, const std::string& key, const std::string& value);
    std::optional<std::string> StoredUserData(const std::string& playerId, const std::string& key);

private:
    Database& db;
    const ServiceOptions& options;
};

// A mail's body, with attachments as item ids and amounts.
std::string MailBody(const std::string& message, const std::vector<std::pair<std::string, float>>& attachments = {});

}  // namespace tarnwick::server
