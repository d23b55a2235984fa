#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "backend/GuildDocument.h"
#include "backend/TitleData.h"
#include "server/ServiceFixture.h"

namespace tarnwick::server {
namespace {

const RegisterPlayFabUserRequest kHero{"hero@example.org", "Hero", "Hero", "long secret"};

class Accounts : public ServiceFixture {
protected:
    // Asks for a recovery mail and takes the token from it.
    std::string RecoveryToken() {
        Stranger().Ask(SendAccountRecoveryEmailRequest{"HERO@example.org"});
        const auto file = std::filesystem::directory_iterator(folder.Path() + "/outbox")->path();
        const std::string mail = ReadFile(file).value();
        std::filesystem::remove(file);
        EXPECT_THAT(mail, HasSubstr("\nTo: hero@example.org\n"));
        const std::string link = "https://example.org/recover?token=";
        return mail.substr(mail.find(link) + link.size(), 64);
    }
};
OVER_BOTH_LINES(Accounts);

TEST_P(Accounts, ADeviceAlwaysFindsItsOwnGuestAccount) {
    EXPECT_EQ(Refused(Stranger(), LoginWithCustomIDRequest{"device of Ann", false}), "AccountNotFound");
    const User ann = Guest("Ann");
    EXPECT_EQ(Guest("Ann").id, ann.id);
    EXPECT_NE(Guest("Bob").id, ann.id);
    EXPECT_EQ(service.Operator().FindOrCreateGuest("device of Ann"), ann.id);
    EXPECT_NE(Guest(kDefaultAccountMasterId).id, kDefaultAccountMasterId);
    EXPECT_EQ(Refused(Stranger(), LoginWithCustomIDRequest{"", true}), "InvalidParams");
    EXPECT_EQ(Refused(Stranger(), LoginWithPlayFabRequest{"", ""}), "InvalidParams");
}

TEST_P(Accounts, RegistersAndLogsInByName) {
    const User hero = LogIn(Connect(), kHero);
    EXPECT_EQ(LogIn(Connect(), LoginWithPlayFabRequest{"hero", "long secret"}).id, hero.id);
    EXPECT_EQ(Refused(Stranger(), LoginWithPlayFabRequest{"hero", "Long secret"}), "InvalidUsernameOrPassword");

    const std::pair<RegisterPlayFabUserRequest, const char*> refusals[] = {
        {{"HERO@example.org", "Other", "Other", "long secret"}, "EmailAddressNotAvailable"},
        {{"other@example.org", "hERO", "Other", "long secret"}, "UsernameNotAvailable"},
        {{"other@", "Other", "Other", "long secret"}, "InvalidEmailAddress"},
        {{"other@example.org\nBcc: everybody", "Other", "Other", "long secret"}, "InvalidEmailAddress"},
        {{"other@example.org", "ab", "Other", "long secret"}, "InvalidParams"},
        {{"other@example.org", "a' OR 1", "Other", "long secret"}, "InvalidParams"},
        {{"other@example.org", "Other", std::string(33, 'x'), "long secret"}, "InvalidParams"},
        {{"other@example.org", "Other", "Other", "7 chars"}, "InvalidParams"},
    };
    for (const auto& [request, error] : refusals) EXPECT_EQ(Refused(Stranger(), request), error) << ToJson(request);
}

TEST_P(Accounts, NoSecretIsStoredAsItWasGiven) {
    const User hero = LogIn(Connect(), kHero);
    Guest("Ann");
    const std::string stored = ReadFile(databasePath).value() + ReadFile(databasePath + "-wal").value();
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {hero.ticket, kHero.Password, std::string("device of Ann")}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

TEST_P(Accounts, PrivateDetailsGoOnlyToTheirOwner) {
    const User hero = LogIn(Connect(), kHero);
    const UserAccountInfo own = hero.Ask(GetAccountInfoRequest{hero.id}).AccountInfo;
    EXPECT_EQ(own.Username, "Hero");
    EXPECT_EQ(own.PrivateInfo.Email, "hero@example.org");

    const User ann = Guest("Ann");
    for (const UserAccountInfo& seen :
         {ann.Ask(GetAccountInfoRequest{hero.id}).AccountInfo,
          ann.Ask(GetPlayerCombinedInfoRequest{hero.id, {true}}).InfoResultPayload.AccountInfo.value()}) {
        EXPECT_EQ(seen.TitleInfo.DisplayName, "Hero");
        EXPECT_EQ(seen.TitleInfo.TitlePlayerAccount.Id, hero.titleId);
        EXPECT_FALSE(seen.Username || seen.PrivateInfo.Email);
    }
}

TEST_P(Accounts, ATicketLastsWhileItIsUsed) {
    EXPECT_EQ(Refused(Stranger(), GetUserDataRequest{}), "NotAuthenticated");
    EXPECT_EQ(Refused(Stranger(), GetTimeRequest{}), "NotAuthenticated");
    const User ann = Guest("Ann");
    for (int visit = 0; visit < 2; ++visit) {
        Advance(29 * kDay);
        EXPECT_EQ(ann.Try(GetUserDataRequest{}), "success");
    }
    Advance(30 * kDay);
    EXPECT_EQ(Refused(ann, GetUserDataRequest{}), "NotAuthenticated");
    EXPECT_EQ(ann.Ask(GetTimeRequest{}).Time, Now());
}

TEST_P(Accounts, ABanStopsLoginsAndOpenSessions) {
    const User ann = Guest("Ann");
    service.Operator().SetBanned(ann.id, true);
    EXPECT_EQ(Refused(ann, UpdateUserDataRequest{{{"a", "b"}}}), "AccountBanned");
    EXPECT_EQ(Refused(Stranger(), LoginWithCustomIDRequest{"device of Ann", true}), "AccountBanned");
    service.Operator().SetBanned(ann.id, false);
    EXPECT_EQ(ann.Try(GetUserDataRequest{}), "success");
}

TEST_P(Accounts, PlayersDeleteOnlyThemselves) {
    const User ann = Guest("Ann");
    const User bob = Guest("Bob");
    bob.Save("{}");
    EXPECT_EQ(Refused(ann, Function(kDeletePlayerFunction, DeletePlayerParameter{bob.id})), "NotAuthorized");
    bob.Ask(Function(kDeletePlayerFunction, DeletePlayerParameter{bob.id}));
    EXPECT_EQ(bob.Try(GetUserDataRequest{}), "NotAuthenticated");
    EXPECT_EQ(ann.Try(GetUserDataRequest{bob.id}), "AccountNotFound");

    const User reborn = Guest("Bob");
    EXPECT_NE(reborn.id, bob.id);
    EXPECT_THAT(reborn.Ask(GetUserDataRequest{}).Data, IsEmpty());
}

TEST_P(Accounts, GoogleLoginsAndLinksGoThroughTheVerifier) {
    const User ann = Guest("Ann");
    EXPECT_EQ(Refused(ann, LinkGoogleAccountRequest{"forged"}), "InvalidGoogleToken");
    ann.Ask(LinkGoogleAccountRequest{"good ann"});
    EXPECT_EQ(LogIn(Connect(), LoginWithGoogleAccountRequest{"good ann", true}).id, ann.id);
    EXPECT_NE(LogIn(Connect(), LoginWithGoogleAccountRequest{"good new", true}).id, ann.id);
    EXPECT_EQ(Refused(ann, LinkGoogleAccountRequest{"good second"}), "AccountAlreadyLinked");
    EXPECT_EQ(Refused(Guest("Bob"), LinkGoogleAccountRequest{"good ann"}), "LinkedAccountAlreadyClaimed");

    Service unconfigured(databasePath, {});
    EXPECT_EQ(
        User{std::make_shared<Client>(unconfigured.Connect())}.Try(LoginWithGoogleAccountRequest{"good ann", true}),
        "InvalidGoogleToken");
}

TEST_P(Accounts, ARecoveryLinkWorksOnceAndForAnHour) {
    const User hero = LogIn(Connect(), kHero);
    EXPECT_EQ(Refused(Stranger(), SendAccountRecoveryEmailRequest{"nobody@example.org"}), "AccountNotFound");
    const std::string stale = RecoveryToken();
    Advance(kHour);
    EXPECT_EQ(service.SubmitRecoveryForm(stale, "new secret").status, 410);

    const std::string token = RecoveryToken();
    EXPECT_THAT(service.ShowRecoveryForm(token).body, HasSubstr("<form"));
    EXPECT_THAT(service.ShowRecoveryForm("<script>").body, Not(HasSubstr("<script>")));
    EXPECT_EQ(service.SubmitRecoveryForm(token, "short").status, 400);
    EXPECT_EQ(service.SubmitRecoveryForm(token, "a new secret of some length").status, 200);
    EXPECT_EQ(service.SubmitRecoveryForm(token, "third secret").status, 410);

    EXPECT_EQ(hero.Try(GetUserDataRequest{}), "NotAuthenticated");
    EXPECT_EQ(hero.Try(LoginWithPlayFabRequest{"hero", "long secret"}), "InvalidUsernameOrPassword");
    EXPECT_EQ(hero.Try(LoginWithPlayFabRequest{"hero", "a new secret of some length"}), "success");
}

// A request from anywhere, as the HTTP server hands it on with the address that it came from.
template <class Request>
WireReply AskFrom(Service& service, const std::string& address, const Request& request) {
    return service.Handle({Request::kPath, "", ToJson(request)}, address);
}

std::string LogInFrom(Service& service, const std::string& address, const LoginWithPlayFabRequest& request) {
    const WireReply reply = AskFrom(service, address, request);
    return reply.status == kStatusOk ? "success" : ReadError(reply).name;
}

// The new account's id.
std::string RegisterFrom(Service& service, const std::string& address, const RegisterPlayFabUserRequest& request) {
    return FromJson<SuccessEnvelope<LoginResult>>(AskFrom(service, address, request).body).data.value().PlayFabId;
}

TEST_P(Accounts, GuessingAPasswordIsHeldBackWithoutShuttingOthersOut) {
    // Made elsewhere, so that the guesses below come from an address that neither owner has played from.
    const std::string heroId = RegisterFrom(service, "198.51.100.20", kHero);
    RegisterFrom(service, "198.51.100.20", {"ann@example.org", "Ann", "Ann", "ann's secret"});
    const LoginWithPlayFabRequest wrong{"hero", "a wrong guess"};
    const LoginWithPlayFabRequest right{"hero", "long secret"};
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Refused(Stranger(), wrong), "InvalidUsernameOrPassword");
    EXPECT_EQ(Refused(Stranger(), LoginWithPlayFabRequest{"HERO", "long secret"}), "TooManyAttempts");
    EXPECT_EQ(LogInFrom(service, "198.51.100.1", right), "TooManyAttempts");
    // Neither another name from elsewhere nor a guest is held back.
    EXPECT_EQ(LogInFrom(service, "198.51.100.1", {"ann", "ann's secret"}), "success");
    EXPECT_EQ(Refused(Stranger(), LoginWithPlayFabRequest{"ann", "ann's secret"}), "TooManyAttempts");
    Guest("Bob");

    // The wait doubles with each further guess.
    Advance(2);
    EXPECT_EQ(Refused(Stranger(), wrong), "InvalidUsernameOrPassword");
    Advance(3.5);
    EXPECT_EQ(LogInFrom(service, "198.51.100.1", right), "TooManyAttempts");
    Advance(0.5);
    EXPECT_EQ(LogIn(Connect(), right).id, heroId);
    // The owner's login leaves the stranger's count: the name is still held back.
    EXPECT_EQ(LogInFrom(service, "198.51.100.2", wrong), "TooManyAttempts");

    // However long a stranger keeps guessing, the owner waits a minute at most, and a name left alone for a quarter
    // of an hour starts afresh.
    for (int guess = 0; guess < 20; ++guess) {
        Advance(60);
        EXPECT_EQ(LogInFrom(service, "198.51.100.3", {"ann", "a wrong guess"}), "InvalidUsernameOrPassword");
    }
    EXPECT_EQ(LogInFrom(service, "198.51.100.4", {"ann", "ann's secret"}), "TooManyAttempts");
    Advance(60);
    EXPECT_EQ(LogInFrom(service, "198.51.100.4", {"ann", "ann's secret"}), "success");
    // A quarter of an hour after its last try, the owner's included, it starts afresh.
    Advance(15 * 60 + 1);
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(LogInFrom(service, "198.51.100.3", {"ann", "a wrong guess"}), "InvalidUsernameOrPassword");
    }
    // The stranger holds back the name, but not its owner where the owner has logged in before.
    EXPECT_EQ(LogInFrom(service, "198.51.100.5", {"ann", "ann's secret"}), "TooManyAttempts");
    EXPECT_EQ(LogInFrom(service, "198.51.100.4", {"ann", "ann's secret"}), "success");
}

// Each wait is pinned: a guess a moment early is refused, and one on time is checked and adds to the wait.
TEST_P(Accounts, ThePasswordWaitDoublesUpToAMinute) {
    LogIn(Connect(), kHero);
    const LoginWithPlayFabRequest wrong{"hero", "a wrong guess"};
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(LogInFrom(service, "198.51.100.7", wrong), "InvalidUsernameOrPassword");
    for (const double wait : {2, 4, 8, 16, 32, 60, 60}) {
        SCOPED_TRACE(wait);
        Advance(wait - 0.001);
        EXPECT_EQ(LogInFrom(service, "198.51.100.7", wrong), "TooManyAttempts");
        Advance(0.001);
        EXPECT_EQ(LogInFrom(service, "198.51.100.7", wrong), "InvalidUsernameOrPassword");
    }
}

TEST_P(Accounts, TheOwnerIsNotHeldBackWhereTheAccountWasRegistered) {
    RegisterFrom(service, "198.51.100.8", kHero);
    for (int guess = 0; guess < 5; ++guess) {
        EXPECT_EQ(LogInFrom(service, "198.51.100.9", {"hero", "a wrong guess"}), "InvalidUsernameOrPassword");
    }
    EXPECT_EQ(LogInFrom(service, "198.51.100.10", {"hero", "long secret"}), "TooManyAttempts");
    EXPECT_EQ(LogInFrom(service, "198.51.100.8", {"hero", "long secret"}), "success");
}

// Guesses sent all at once are held back as surely as guesses one after another.
TEST_P(Accounts, ABurstOfGuessesGetsNoMoreChecksThanGuessesInTurn) {
    LogIn(Connect(), kHero);
    std::vector<std::string> answers(20);
    {
        std::vector<std::jthread> guessers;
        for (std::string& answer : answers) {
            guessers.emplace_back([&] { answer = LogInFrom(service, "198.51.100.6", {"hero", "a wrong guess"}); });
        }
    }
    EXPECT_EQ(std::ranges::count(answers, "InvalidUsernameOrPassword"), 5);
    EXPECT_EQ(std::ranges::count(answers, "TooManyAttempts"), 15);
}

// Tests that ask the service itself, as the HTTP server hands requests on, and so run once rather than on each line.
// They have no line to Connect() to.
using AccountsInProcess = Accounts;

// A stranger with many addresses cannot flood a guessed name's count away: failed logins from more addresses than the
// throttle holds are counted apart from the names.
TEST_F(AccountsInProcess, AFloodOfAddressesDoesNotWipeAGuessedNamesCount) {
    RegisterFrom(service, "198.51.100.20", kHero);
    const LoginWithPlayFabRequest wrong{"hero", "a wrong guess"};
    for (int guess = 0; guess < 5; ++guess)
        ASSERT_EQ(LogInFrom(service, "198.51.100.1", wrong), "InvalidUsernameOrPassword");
    ASSERT_EQ(LogInFrom(service, "198.51.100.2", wrong), "TooManyAttempts");

    // Each address fails as often as the name did, and then a crowd of new ones comes in after it.
    Advance(0.1);
    const auto flood = [&](int first, int addresses, int times) {
        for (int address = first; address < first + addresses; ++address) {
            const std::string from = fmt::format("10.{}.{}.{}", address >> 16, (address >> 8) & 255, address & 255);
            for (int time = 0; time < times; ++time)
                ASSERT_EQ(LogInFrom(service, from, {"nobody", "a wrong guess"}), "AccountNotFound");
        }
    };
    flood(0, 17'600, 5);
    flood(17'600, 2'600, 1);
    // The name's wait, 2 seconds from the fifth guess, is not over.
    EXPECT_EQ(LogInFrom(service, "198.51.100.3", wrong), "TooManyAttempts");
    Advance(1.9);
    EXPECT_EQ(LogInFrom(service, "198.51.100.3", wrong), "InvalidUsernameOrPassword");
}

// Mail that fails to go out is tried on the very service that counts the mails, so a failure that was counted would
// show as a held-back mail once the line is up again.
TEST_F(AccountsInProcess, ARecoveryMailThatCouldNotGoOutIsNotCountedAndKeepsTheLinkBeforeIt) {
    const std::string outbox = folder.Path() + "/outbox";
    const std::string down = folder.Path() + "/mail is down";
    std::filesystem::create_directories(outbox);
    ServiceOptions options = Options();
    options.sendmailCommand = fmt::format(R"(test ! -e '{}' && cat > '{}'/"$$.eml")", down, outbox);
    Service mailing(folder.Path() + "/mailing.db", options);
    RegisterFrom(mailing, "198.51.100.20", kHero);
    const auto ask = [&] {
        const WireReply reply = AskFrom(mailing, "198.51.100.21", SendAccountRecoveryEmailRequest{kHero.Email});
        return reply.status == kStatusOk ? "success" : ReadError(reply).name;
    };
    ASSERT_EQ(ask(), "success");
    const auto file = std::filesystem::directory_iterator(outbox)->path();
    const std::string mail = ReadFile(file).value();
    const std::string link = "https://example.org/recover?token=";
    const std::string token = mail.substr(mail.find(link) + link.size(), 64);

    WriteFileAtomically(down, "");
    for (int time = 0; time < 5; ++time) EXPECT_EQ(ask(), "InternalServerError");
    std::filesystem::remove(down);
    EXPECT_EQ(mailing.SubmitRecoveryForm(token, "a new secret of some length").status, 200);
    // The second of the two free mails goes out; only then is the account held back.
    EXPECT_EQ(ask(), "success");
    EXPECT_EQ(ask(), "TooManyAttempts");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outbox), {}), 2);
}

// A stranger who guesses from a new address each time, at a name whose owner logs in every 15 s from home, gets no
// more password checks than at a name whose owner stays away: the owner's logins clear none of the stranger's count.
TEST_F(AccountsInProcess, TheOwnersLoginsHandAStrangerNoFreshGuesses) {
    RegisterFrom(service, "198.51.100.20", kHero);
    RegisterFrom(service, "198.51.100.21", {"ann@example.org", "Ann", "Ann", "ann's secret"});
    std::map<std::string, int> checked;
    int address = 0;
    for (int second = 0; second < 150; ++second) {
        for (const char* name : {"hero", "ann"}) {
            const std::string from = fmt::format("10.0.{}.{}", address / 250, address % 250);
            ++address;
            if (LogInFrom(service, from, {name, "a wrong guess"}) == "InvalidUsernameOrPassword") ++checked[name];
        }
        if (second % 15 == 0) {
            ASSERT_EQ(LogInFrom(service, "198.51.100.20", {"hero", "long secret"}), "success");
        }
        Advance(1);
    }
    // Five, then one after each wait of 2, 4, 8, 16, 32 and 60 seconds.
    EXPECT_EQ(checked["ann"], 11);
    EXPECT_EQ(checked["hero"], checked["ann"]);
}

// Each way of making an account, from one address: a request that makes none costs nothing, a few accounts go
// through, and then only that address waits for its next new one. Logins to accounts that exist are never held back.
TEST_F(AccountsInProcess, NewAccountsAreHeldBackAtTheAddressThatMakesThemByTheDozen) {
    ServiceOptions options = Options();
    options.newAccountsPerAddress = ServiceOptions().newAccountsPerAddress;
    Service shipped(folder.Path() + "/shipped.db", options);
    Database observer(folder.Path() + "/shipped.db");
    const auto version = [&] { return observer.Get<int>("PRAGMA data_version"); };
    RegisterFrom(shipped, "198.51.100.9", kHero);
    struct Way {
        const char* name;
        std::function<WireReply(const std::string& from, int account)> make;
        std::function<WireReply(const std::string& from)> refused;
        std::function<WireReply(const std::string& from, int account)> logIn;
    };
    const auto registration = [](int account) {
        const std::string name = fmt::format("Player{}", account);
        return RegisterPlayFabUserRequest{name + "@example.org", name, name, "long secret"};
    };
    const Way ways[] = {
        {"guest",
         [&](const std::string& from, int account) {
             return AskFrom(shipped, from, LoginWithCustomIDRequest{fmt::format("device {}", account), true});
         },
         [&](const std::string& from) {
             return AskFrom(shipped, from, LoginWithCustomIDRequest{"no device", false});
         },
         [&](const std::string& from, int account) {
             return AskFrom(shipped, from, LoginWithCustomIDRequest{fmt::format("device {}", account), true});
         }},
        {"Google",
         [&](const std::string& from, int account) {
             return AskFrom(shipped, from, LoginWithGoogleAccountRequest{fmt::format("good {}", account), true});
         },
         [&](const std::string& from) {
             return AskFrom(shipped, from, LoginWithGoogleAccountRequest{"good nobody", false});
         },
         [&](const std::string& from, int account) {
             return AskFrom(shipped, from, LoginWithGoogleAccountRequest{fmt::format("good {}", account), false});
         }},
        {"registration",
         [&](const std::string& from, int account) { return AskFrom(shipped, from, registration(account)); },
         [&](const std::string& from) { return AskFrom(shipped, from, kHero); },
         [&](const std::string& from, int account) {
             return AskFrom(shipped, from, LoginWithPlayFabRequest{registration(account).Username, "long secret"});
         }},
    };
    const auto outcome = [](const WireReply& reply) {
        return reply.status == kStatusOk ? std::string("success") : ReadError(reply).name;
    };
    int account = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string from = fmt::format("198.51.100.{}", 100 + account);
        for (int time = 0; time < 20; ++time) EXPECT_NE(outcome(way.refused(from)), "success");
        const int first = account;
        for (int made = 0; made < 10; ++made) ASSERT_EQ(outcome(way.make(from, account++)), "success");

        const int before = version();
        const WireReply held = way.make(from, account);
        EXPECT_EQ(ReadError(held).name, "TooManyAttempts");
        EXPECT_THAT(ReadError(held).message, HasSubstr("Try again in 1 minute."));
        EXPECT_EQ(version(), before);
        EXPECT_EQ(outcome(way.logIn(from, first)), "success");
        EXPECT_EQ(outcome(way.make("198.51.100.99", account++)), "success");
        Advance(60);
        EXPECT_EQ(outcome(way.make(from, account++)), "success");
        EXPECT_EQ(outcome(way.make(from, account)), "TooManyAttempts");
    }
}

TEST_P(Accounts, RecoveryMailsToOneAccountComeAtAGrowingInterval) {
    LogIn(Connect(), kHero);
    LogIn(Connect(), RegisterPlayFabUserRequest{"ann@example.org", "Ann", "Ann", "ann's secret"});
    const auto ask = [&](const char* email) { return Refused(Stranger(), SendAccountRecoveryEmailRequest{email}); };
    EXPECT_EQ(ask("hero@example.org"), "success, and the database changed");
    EXPECT_EQ(ask("hero@example.org"), "success, and the database changed");
    EXPECT_EQ(ask("HERO@example.org"), "TooManyAttempts");
    EXPECT_EQ(ask("ann@example.org"), "success, and the database changed");
    // A mail a moment early is refused, and one on time goes out and adds to the wait.
    for (const double minutes : {10, 20, 40, 60, 60}) {
        SCOPED_TRACE(minutes);
        Advance(minutes * 60 - 0.001);
        EXPECT_EQ(ask("hero@example.org"), "TooManyAttempts");
        Advance(0.001);
        EXPECT_EQ(ask("hero@example.org"), "success, and the database changed");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() + "/outbox"), {}), 8);
}

}  // namespace
}  // namespace tarnwick::server
