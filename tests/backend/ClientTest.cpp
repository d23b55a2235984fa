#include "backend/Client.h"

#include <gmock/gmock.h>

#include <semaphore>

#include "backend/Accounts.h"
#include "backend/TitleData.h"
#include "backend/UserData.h"

namespace tarnwick::backend {
namespace {

using testing::ElementsAre;

using Script = std::function<WireReply(const WireRequest&)>;

struct ScriptedTransport : Transport {
    explicit ScriptedTransport(Script script) : script(std::move(script)) {}
    WireReply Exchange(const WireRequest& request) override { return script(request); }
    Script script;
};

Client ClientOver(Script script) { return Client(std::make_unique<ScriptedTransport>(std::move(script))); }

// The data is spliced in as raw JSON, so a caller passes a whole JSON value and not a bare text.
WireReply Success(const std::string& data = "{}") { return {200, R"({"code":200,"data":)" + data + "}"}; }

TEST(Client, RunsCallbacksInOrderAndOnlyWhenAskedTo) {
    Client client = ClientOver([](const WireRequest&) { return Success(); });
    std::vector<int> order;
    client.Send(GetTimeRequest{},
                [&](const auto&) {
                    // Sending and flushing from inside a callback must neither deadlock nor run
                    // callback 3 there. Its answer is already in when DeliverAll returns, yet it
                    // waits for the next Deliver.
                    order.push_back(1);
                    client.Send(GetTimeRequest{}, [&](const auto&) { order.push_back(3); }, {});
                    client.Flush(60);
                },
                {});
    client.Send(GetTimeRequest{}, [&](const auto&) { order.push_back(2); }, {});

    ASSERT_TRUE(client.Flush(60));
    EXPECT_THAT(order, ElementsAre());
    client.DeliverAll();
    EXPECT_THAT(order, ElementsAre(1, 2));
    client.Deliver();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST(Client, ASaveSentBeforeLogoutStillCarriesItsTicket) {
    std::vector<std::string> tickets;
    Client client = ClientOver([&](const WireRequest& request) {
        tickets.push_back(request.ticket);
        return Success(R"({"SessionTicket":"T"})");
    });
    client.Send(LoginWithCustomIDRequest{"device"}, {}, {});
    client.DeliverAll();
    EXPECT_TRUE(client.IsLoggedIn());

    // The ticket is fixed when Send is called, not when the request goes out. The save therefore
    // keeps "T" although the login is forgotten before delivery, and the time request after it
    // goes without one.
    client.Send(UpdateUserDataRequest{}, {}, {});
    client.ForgetLogin();
    client.Send(GetTimeRequest{}, {}, {});
    client.DeliverAll();
    EXPECT_THAT(tickets, ElementsAre("", "T", ""));
}

TEST(Client, TakesNothingButTheBackendsOwnSuccessForOne) {
    // In order: no answer, a gateway's error page, a sign-in page with status 200, JSON without
    // the backend's code, data of the wrong type, a known error, and an unknown error that keeps
    // its own name.
    const std::pair<WireReply, std::string> cases[] = {
        {{}, "ServiceUnavailable"},
        {{502, "<html>Bad gateway</html>"}, "ServiceUnavailable"},
        {{200, "<html>Sign in to this network</html>"}, "ServiceUnavailable"},
        {{200, "{}"}, "ServiceUnavailable"},
        {Success(R"({"Data":7})"), "ServiceUnavailable"},
        {ErrorReply(MakeError(ErrorCode::AccountBanned, "")), "AccountBanned"},
        {{400, R"({"error":"SomethingNew","errorCode":4321})"}, "SomethingNew"},
    };
    for (const auto& [reply, expected] : cases) {
        Client client = ClientOver([&](const WireRequest&) { return reply; });
        // Stays empty if neither callback runs, which fails the comparison too.
        std::string outcome;
        client.Send(
            GetUserDataRequest{}, [&](const auto&) { outcome = "success"; },
            [&](const Error& error) { outcome = error.name; });
        client.DeliverAll();
        EXPECT_EQ(outcome, expected) << reply.body;
    }
}

TEST(Client, FlushGivesUpOnASilentServer) {
    // Declared before the client so that it outlives it. The script blocks on it, so the exchange
    // has to run away from the test's own thread.
    std::binary_semaphore answer{0};
    Client client = ClientOver([&](const WireRequest&) {
        answer.acquire();
        return Success();
    });
    client.Send(UpdateUserDataRequest{}, {}, {});
    EXPECT_FALSE(client.Flush(0.01));
    // Giving up abandons nothing: the same save is still under way, and the second Flush sees it
    // through.
    answer.release();
    EXPECT_TRUE(client.Flush(60));
}

}  // namespace
}  // namespace tarnwick::backend
