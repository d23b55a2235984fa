#include "server/Service.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/Json.h"
#include "server/CloudFunctions.h"
#include "server/Currencies.h"
#include "server/Statistics.h"
#include "server/TitleData.h"
#include "server/UserData.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Logins.h"
#include "server/accounts/Recovery.h"
#include "server/accounts/Sessions.h"
#include "server/guilds/Groups.h"
#include "server/store/Schema.h"

namespace tarnwick::server {
namespace {

// Reading and writing JSON is most of the work for a save, and stays outside the transaction.
template <class Request>
std::string Route(const Visit& visit, const std::string& body) {
    const auto request = FromJson<Request>(body);
    SuccessEnvelope<typename Request::Reply> envelope;
    if constexpr (requires { Serve(visit, request); }) {
        envelope.data = Serve(visit, request);
    } else {
        envelope.data = visit.db.Transact([&] {
            const Account caller = Authenticate(visit.db, visit.ticket, visit.now);
            return Serve(Call{visit.db, visit.options, visit.now, caller}, request);
        });
    }
    return ToJson(envelope);
}

template <class... Requests>
auto RoutesOf() {
    return std::map<std::string, std::string (*)(const Visit&, const std::string&)>{
        {Requests::kPath, Route<Requests>}...};
}

std::string Dispatch(const Visit& visit, const WireRequest& request) {
    static const auto kRoutes =
        RoutesOf<LoginWithCustomIDRequest, LoginWithPlayFabRequest, LoginWithGoogleAccountRequest,
                 RegisterPlayFabUserRequest, LinkGoogleAccountRequest, SendAccountRecoveryEmailRequest,
                 GetAccountInfoRequest, GetPlayerCombinedInfoRequest, UpdateUserTitleDisplayNameRequest,
                 AddOrUpdateContactEmailRequest, UpdateUserDataRequest, GetUserDataRequest, GetTitleDataRequest,
                 GetTitleNewsRequest, GetTimeRequest, GetUserInventoryRequest, GetLeaderboardRequest,
                 GetLeaderboardAroundPlayerRequest, ExecuteCloudScriptRequest, CreateSharedGroupRequest,
                 CreateGroupRequest, GetGroupRequest, DeleteGroupRequest, ListMembershipRequest,
                 ListGroupMembersRequest, ListGroupApplicationsRequest, AcceptGroupApplicationRequest,
                 RemoveGroupApplicationRequest, ChangeMemberRoleRequest>();

    const auto route = kRoutes.find(request.path);
    Require(route != kRoutes.end(), ErrorCode::UnknownOperation, "There is no such operation.");
    Require(request.body.size() <= kLargestRequest, ErrorCode::RequestTooLarge, "The request is too large.");
    return route->second(visit, request.body);
}

class InProcessTransport : public Transport {
public:
    explicit InProcessTransport(Service& service) : service(service) {}
    WireReply Exchange(const WireRequest& request) override { return service.Handle(request); }

private:
    Service& service;
};

}  // namespace

Service::Service(const std::string& databasePath, ServiceOptions given)
    : options(std::move(given)), db(std::make_unique<Database>(databasePath)) {
    if (options.outboxFolder.empty())
        options.outboxFolder = std::filesystem::path(databasePath).replace_filename("outbox");
    db->Transact([&] {
        if (EnsureSchema(*db) && !options.cloudVariables.empty()) WriteCloudVariables(*db, options.cloudVariables);
    });
}

Service::~Service() = default;

WireReply Service::Handle(const WireRequest& request, const std::string& client) {
    try {
        return {kStatusOk, Dispatch({*db, options, options.clock(), request.ticket, client, throttles}, request)};
    } catch (const Refusal& refusal) {
        return ErrorReply(MakeError(refusal.code, refusal.what()));
    } catch (const JsonError& error) {
        return ErrorReply(MakeError(ErrorCode::InvalidParams, error.what()));
    } catch (const std::exception& failure) {
        std::fputs(fmt::format("{} failed: {}\n", request.path, failure.what()).c_str(), stderr);
        return ErrorReply(MakeError(ErrorCode::InternalServerError, "The server could not do that."));
    }
}

WireReply Service::ShowRecoveryForm(const std::string& token) {
    // The pages count nothing against their visitor: the token that they need cannot be guessed.
    return server::ShowRecoveryForm({*db, options, options.clock(), "", "", throttles}, token);
}

WireReply Service::SubmitRecoveryForm(const std::string& token, const std::string& password) {
    return server::SubmitRecoveryForm({*db, options, options.clock(), "", "", throttles}, token, password);
}

std::unique_ptr<Transport> Service::Connect() { return std::make_unique<InProcessTransport>(*this); }

}  // namespace tarnwick::server
