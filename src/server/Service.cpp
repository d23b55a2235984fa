/*
 * Turns a request's path and JSON body into a reply. Handle looks the path up in a table of
 * operations, checks the body's size, and runs the Route made for that request type, which reads
 * the record, serves it and wraps the result. Answer surrounds this and makes exceptions into
 * error replies. Screen checks path, size and ticket ahead of the body, with the same table and
 * limits. Requests share the database, the options and the throttles that the Service owns.
 */
#include "server/Service.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/Json.h"
#include "server/CloudFunctions.h"
#include "server/Currencies.h"
#include "server/Reading.h"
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
    const auto request = ReadRequest<Request>(body);
    SuccessEnvelope<typename Request::Reply> envelope;
    // An operation whose Serve takes the Visit is left to do its own authentication and
    // transactions. For the others, the ticket is checked in the same transaction that serves the
    // request, so the caller's account cannot change in between.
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

struct Operation {
    std::string (*serve)(const Visit&, const std::string&);
    // What a player asks for before having a ticket: the logins, the registration and the recovery mail.
    bool needsTicket;
};

template <class Request>
constexpr bool kNeedsTicket =
    !std::is_same_v<typename Request::Reply, LoginResult> && !std::is_same_v<Request, SendAccountRecoveryEmailRequest>;

template <class... Requests>
auto OperationsOf() {
    // If two request types had the same kPath, the map would keep the first listed and drop the
    // other.
    return std::map<std::string, Operation>{{Requests::kPath, {Route<Requests>, kNeedsTicket<Requests>}}...};
}

const Operation* FindOperation(const std::string& path) {
    // Built once, on the first call, and never changed, so threads can share it without a lock and
    // the pointers into it stay valid. A request type that is not in this list is answered with
    // UnknownOperation.
    static const auto kOperations =
        OperationsOf<LoginWithCustomIDRequest, LoginWithPlayFabRequest, LoginWithGoogleAccountRequest,
                     RegisterPlayFabUserRequest, LinkGoogleAccountRequest, SendAccountRecoveryEmailRequest,
                     GetAccountInfoRequest, GetPlayerCombinedInfoRequest, UpdateUserTitleDisplayNameRequest,
                     AddOrUpdateContactEmailRequest, UpdateUserDataRequest, GetUserDataRequest, GetTitleDataRequest,
                     GetTitleNewsRequest, GetTimeRequest, GetUserInventoryRequest, GetLeaderboardRequest,
                     GetLeaderboardAroundPlayerRequest, ExecuteCloudScriptRequest, CreateSharedGroupRequest,
                     CreateGroupRequest, GetGroupRequest, DeleteGroupRequest, ListMembershipRequest,
                     ListGroupMembersRequest, ListGroupApplicationsRequest, AcceptGroupApplicationRequest,
                     RemoveGroupApplicationRequest, ChangeMemberRoleRequest>();
    const auto operation = kOperations.find(path);
    return operation == kOperations.end() ? nullptr : &operation->second;
}

const Operation& RequireOperation(const std::string& path) {
    const Operation* operation = FindOperation(path);
    Require(operation != nullptr, ErrorCode::UnknownOperation, "There is no such operation.");
    return *operation;
}

void RequireFits(const std::string& path, size_t bodySize) {
    Require(bodySize <= Service::LargestBody(path), ErrorCode::RequestTooLarge, "The request is too large.");
}

std::string Dispatch(const Visit& visit, const WireRequest& request) {
    const Operation& operation = RequireOperation(request.path);
    RequireFits(request.path, request.body.size());
    return operation.serve(visit, request.body);
}

// Whatever goes wrong in `serve` becomes an error reply.
template <class Serve>
WireReply Answer(const std::string& path, const Serve& serve) {
    // The order of the handlers matters: a Refusal is also a std::exception, and would become an
    // InternalServerError if that handler came first. The text of an unexpected failure goes to
    // stderr, while the client gets a fixed sentence.
    try {
        return serve();
    } catch (const Refusal& refusal) {
        return ErrorReply(MakeError(refusal.code, refusal.what()));
    } catch (const JsonError& error) {
        return ErrorReply(MakeError(ErrorCode::InvalidParams, error.what()));
    } catch (const std::exception& failure) {
        std::fputs(fmt::format("{} failed: {}\n", path, failure.what()).c_str(), stderr);
        return ErrorReply(MakeError(ErrorCode::InternalServerError, "The server could not do that."));
    }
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
    // A database at "data/game.db" gets the folder "data/outbox".
    if (options.outboxFolder.empty())
        options.outboxFolder = std::filesystem::path(databasePath).replace_filename("outbox");
    db->Transact([&] {
        // The starting values are written when EnsureSchema returns true, and in its transaction,
        // so a restart keeps what SetCloudVariables has stored since.
        if (EnsureSchema(*db) && !options.cloudVariables.empty()) WriteCloudVariables(*db, options.cloudVariables);
    });
}

// Defined where Database is a complete type, as destroying the unique_ptr needs.
Service::~Service() = default;

WireReply Service::Handle(const WireRequest& request, const std::string& client) {
    // The Visit is built inside the lambda, so a clock that throws also ends in an error reply. It
    // carries one reading of the clock for the whole request.
    return Answer(request.path, [&] {
        return WireReply{kStatusOk,
                         Dispatch({*db, options, options.clock(), request.ticket, client, throttles}, request)};
    });
}

std::optional<WireReply> Service::Screen(const std::string& path, const std::string& ticket, size_t bodySize) {
    WireReply reply = Answer(path, [&] {
        // The recovery form is no operation, and needs no ticket.
        const Operation* operation = path == kRecoveryPath ? nullptr : &RequireOperation(path);
        RequireFits(path, bodySize);
        // Comes after the cheaper checks, so an unknown path or an oversized body costs no
        // database access.
        if (operation && operation->needsTicket) db->Transact([&] { RequireKnownTicket(*db, ticket); });
        return WireReply{kStatusOk, ""};
    });
    return reply.status == kStatusOk ? std::nullopt : std::optional(std::move(reply));
}

// Unknown paths, and the recovery form's, get the smaller limit: a body of 16384 bytes passes and
// one of 16385 is refused.
size_t Service::LargestBody(const std::string& path) {
    const Operation* operation = FindOperation(path);
    return operation && operation->needsTicket ? kLargestRequest : kLargestRequestWithoutTicket;
}

WireReply Service::ShowRecoveryForm(const std::string& token) {
    // The pages count nothing against their visitor: the token that they need cannot be guessed.
    return server::ShowRecoveryForm({*db, options, options.clock(), "", "", throttles}, token);
}

WireReply Service::SubmitRecoveryForm(const std::string& token, const std::string& password) {
    // Without server::, the name would find this member instead of the free function.
    return server::SubmitRecoveryForm({*db, options, options.clock(), "", "", throttles}, token, password);
}

std::unique_ptr<Transport> Service::Connect() { return std::make_unique<InProcessTransport>(*this); }

}  // namespace tarnwick::server
