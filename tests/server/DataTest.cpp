#include <climits>
#include <map>

#include "backend/Statistics.h"
#include "backend/TitleData.h"
#include "server/ServiceFixture.h"

namespace tarnwick::server {
namespace {

using Data = ServiceFixture;
OVER_BOTH_LINES(Data);

ExecuteCloudScriptRequest Score(const User& user, int value) {
    return Function(kUpdateStatisticsFunction, StatisticUpdate{"Hero Level", value, user.id});
}

std::string Rows(const GetLeaderboardResult& result) {
    std::string rows;
    for (const auto& entry : result.Leaderboard) rows += std::to_string(entry.Position) + entry.DisplayName + " ";
    return rows;
}

TEST_P(Data, TheWireIsAsDocumented) {
    const auto line = Connect();
    const User ann = Guest("Ann");
    const auto post = [&](const char* path, const std::string& body) {
        return line->Exchange({path, ann.ticket, body}).body;
    };
    EXPECT_EQ(post("/Client/UpdateUserData", R"({"Data":{"k":"v"},"Permission":"Public"})"),
              R"({"code":200,"data":{}})");
    EXPECT_EQ(post("/Client/GetUserData", R"({"PlayFabId":")" + ann.id + "\"}"),
              R"({"code":200,"data":{"Data":{"k":{"Value":"v"}}}})");
    EXPECT_EQ(
        post(
            "/Client/ExecuteCloudScript",
            R"({"FunctionName":"updateStatistics","FunctionParameter":{"StatisticName":"s","Value":1,"PlayFabId":""}})"),
        R"({"code":200,"data":{}})");
    EXPECT_THAT(post("/Group/CreateGroup", R"({"GroupName":""})"),
                testing::StartsWith(R"({"code":400,"error":"InvalidParams","errorCode":1000,"errorMessage":")"));
}

TEST_P(Data, HostileRequestsGetAnErrorAndChangeNothing) {
    const User ann = Guest("Ann");
    const char* update = UpdateUserDataRequest::kPath;
    const char* script = ExecuteCloudScriptRequest::kPath;
    // A parser that looks back over the list at each object would outlast the client's patience.
    std::string manyObjects = "[";
    while (manyObjects.size() < kLargestRequest - 10) manyObjects += "{},";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {update, manyObjects + "{}]", "InvalidParams"},
        {update, "", "InvalidParams"},
        {update, R"({"Data":{"k":"v")", "InvalidParams"},
        {update, "[]", "InvalidParams"},
        {update, R"({"Data":{"k":7}})", "InvalidParams"},
        {update, "{\"Data\":{\"k\":\"\xFF\"}}", "InvalidParams"},
        {update, R"({"Data":{"k":"v"},"Permission":"Everybody"})", "InvalidParams"},
        {update, R"({"Data":{"fine":"v",")" + std::string(65, 'k') + R"(":"v"}})", "InvalidParams"},
        {update, R"({"Data":{"k":")" + std::string(kLargestRequest, 'v') + "\"}}", "RequestTooLarge"},
        {script, R"({"FunctionParameter":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "InvalidParams"},
        {script, R"({"FunctionName":"getGuild"})", "InvalidParams"},
        {script, R"({"FunctionName":"dropTables","FunctionParameter":{}})", "UnknownOperation"},
        {script, R"({"FunctionName":"addPlayerCurrency","FunctionParameter":{"Amount":1e999}})", "InvalidParams"},
        {script, R"({"FunctionName":"updateStatistics","FunctionParameter":{"StatisticName":"s","Value":2147483648}})",
         "InvalidParams"},
        {GetUserDataRequest::kPath, R"({"PlayFabId":"' OR 1=1; DROP TABLE accounts; --"})", "AccountNotFound"},
        {GetLeaderboardRequest::kPath, R"({"StatisticName":"s","MaxResultsCount":-1})", "InvalidParams"},
        {"/Admin/../Client/GetTime", "{}", "UnknownOperation"},
    };
    const int before = DataVersion();
    for (const auto& [path, body, error] : cases) {
        EXPECT_EQ(ReadError(Connect()->Exchange({path, ann.ticket, body})).name, error) << body.substr(0, 100);
    }
    EXPECT_EQ(DataVersion(), before);
    ann.Save("{}");
    EXPECT_NE(DataVersion(), before);
}

// A request's body holds a few dozen values and a save a few thousand; a body of many more is refused before any of
// it is built, however it is nested and whatever the operation.
TEST_P(Data, ABodyOfMoreValuesThanAnyRealRequestIsRefusedBeforeItIsRead) {
    const User ann = Guest("Ann");
    const auto list = [](const char* item, int count) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + item;
        return text + "]";
    };
    const std::tuple<const char*, std::string, std::string> cases[] = {
        // The object, its list and 9,998 numbers: as many values as are taken.
        {GetTimeRequest::kPath, R"({"padding":)" + list("0", 9'998) + "}", "success"},
        {GetTimeRequest::kPath, R"({"padding":)" + list("0", 9'999) + "}", "InvalidParams"},
        {GetTimeRequest::kPath, R"({"padding":)" + list("{}", 80'000) + "}", "InvalidParams"},
        {UpdateUserDataRequest::kPath,
         R"({"Data":{"k":"v"},"Permission":"Public","padding":)" + list("[]", 20'000) + "}", "InvalidParams"},
    };
    const int before = DataVersion();
    for (const auto& [path, body, outcome] : cases) {
        const WireReply reply = Connect()->Exchange({path, ann.ticket, body});
        EXPECT_EQ(reply.status == kStatusOk ? "success" : ReadError(reply).name, outcome) << body.substr(0, 60);
        if (outcome != "success") {
            EXPECT_THAT(ReadError(reply).message, HasSubstr("more than 10000 values"));
        }
    }
    EXPECT_EQ(DataVersion(), before);
}

// A key holds 128 KiB and an account 256 KiB, five times and more what a late player's save and its backup take; an
// update that would go over either is refused whole, and says which bound it met.
TEST_P(Data, WhatAnAccountStoresIsBoundedPerKeyAndInAll) {
    const User ann = Guest("Ann");
    const std::string lateSave = ReadFile(AssetPath("fixtures/late-game.json")).value();
    const std::string largest(128 << 10, 'x');
    const auto stored = [&] {
        std::map<std::string, size_t> sizes;
        for (const auto& [key, record] : ann.Ask(GetUserDataRequest{}).Data) sizes[key] = record.Value.size();
        return sizes;
    };
    struct Case {
        std::map<std::string, std::string> data;
        const char* refusal;
    };
    const Case cases[] = {
        {{{kSaveDataKey, lateSave}, {kBackupKey, lateSave}}, nullptr},
        {{{kSaveDataKey, largest + "x"}}, "over the 128 KiB that a key holds"},
        {{{kSaveDataKey, largest}}, nullptr},
        {{{kBackupKey, largest}}, nullptr},
        {{{kBackupKey, "b"}, {"Diary", largest}}, "over the 256 KiB that an account holds"},
        {{{"Diary", "d"}}, "over the 256 KiB that an account holds"},
        {{{kBackupKey, lateSave}, {"Diary", "d"}}, nullptr},
    };
    for (const auto& [data, refusal] : cases) {
        SCOPED_TRACE(data.begin()->second.size());
        const auto before = stored();
        const int version = DataVersion();
        std::string message;
        ann.client->Send(UpdateUserDataRequest{data, kPublicPermission}, {},
                         [&](const Error& error) { message = error.name + ": " + error.message; });
        ann.client->DeliverAll();
        if (!refusal) {
            EXPECT_EQ(message, "");
            for (const auto& [key, value] : data) EXPECT_EQ(stored()[key], value.size()) << key;
            continue;
        }
        EXPECT_THAT(message, testing::AllOf(testing::StartsWith("InvalidParams"), HasSubstr(refusal)));
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(DataVersion(), version);
    }
}

TEST_P(Data, OthersSeePublicDataWithoutTheEmail) {
    const User ann = Guest("Ann");
    const User bob = Guest("Bob");
    ann.Ask(UpdateUserDataRequest{{{"Diary", "private"}}});
    const std::pair<std::string, std::string> saves[] = {
        {R"({"username":"Änn","email":"a@b.c","xp":1E+21})", R"({"username":"Änn","email":"","xp":1E+21})"},
        {R"({"username":"email","guild":"\\","email" : "a\"b"})", R"({"username":"email","guild":"\\","email" : ""})"},
        {R"({"email":null,"guild":"kept"})", R"({"email":null,"guild":"kept"})"},
        {R"({"email":"cut@sho)", R"({"email":")"},
    };
    for (const auto& [stored, served] : saves) {
        ann.Ask(UpdateUserDataRequest{{{kSaveDataKey, stored}, {kBackupKey, stored}}, kPublicPermission});
        auto seen = bob.Ask(GetUserDataRequest{ann.id}).Data;
        EXPECT_EQ(seen.size(), 2);
        EXPECT_EQ(seen[kSaveDataKey].Value, served);
        EXPECT_EQ(seen[kBackupKey].Value, served);
        auto own = ann.Ask(GetUserDataRequest{ann.id}).Data;
        EXPECT_EQ(own[kSaveDataKey].Value, stored);
        EXPECT_EQ(own["Diary"].Value, "private");
    }
}

TEST_P(Data, TheOperatorsValuesAndNewsReachPlayersAndOutliveARestart) {
    const User ann = Guest("Ann");
    Operator staff = service.Operator();
    EXPECT_EQ(ann.Ask(GetTitleDataRequest{}).Data[kCloudVariablesKey], R"({"appOnline":true})");
    EXPECT_THROW(staff.SetCloudVariables("{broken"), std::runtime_error);
    staff.SetCloudVariables(R"({"appOnline":false})");
    const Service restarted(databasePath, Options());
    EXPECT_EQ(ann.Ask(GetTitleDataRequest{}).Data[kCloudVariablesKey], R"({"appOnline":false})");

    staff.PostNews("Old", MailBody("Hello"));
    const std::string withdrawn = staff.PostNews("Mistake", MailBody("Oops"));
    staff.RemoveNews(withdrawn);
    Advance(60);
    EXPECT_NE(staff.PostNews("Gift", MailBody("Enjoy", {{"1", 50}})), withdrawn);
    const auto news = ann.Ask(GetTitleNewsRequest{}).News;
    ASSERT_EQ(news.size(), 2);
    EXPECT_EQ(news[0].Body, R"({"message":"Enjoy","contents":{"m_keys":["1"],"m_values":[50]}})");
    EXPECT_EQ(news[0].Timestamp, Now());
}

TEST_P(Data, ADatabaseOfANewerBuildIsLeftAlone) {
    observer.RunScript("PRAGMA user_version = 99");
    EXPECT_THROW(Service(databasePath, {}), std::runtime_error);
}

TEST_P(Data, ACurrencyOnlyMovesTowardZero) {
    const User ann = Guest("Ann");
    const User bob = Guest("Bob");
    service.Operator().GrantCurrency(ann.id, "PT", 5);
    service.Operator().GrantCurrency(ann.id, "GC", -3);
    EXPECT_THROW(service.Operator().GrantCurrency(ann.id, "PT", INT_MAX), std::runtime_error);

    const std::tuple<const char*, CurrencyMove, const char*> refusals[] = {
        {kSubtractCurrencyFunction, {ann.id, "PT", 6}, "InsufficientFunds"},
        {kSubtractCurrencyFunction, {ann.id, "PT", -1}, "InvalidParams"},
        {kSubtractCurrencyFunction, {ann.id, "GC", 1}, "InsufficientFunds"},
        {kSubtractCurrencyFunction, {ann.id, "XX", 1}, "InvalidParams"},
        {kSubtractCurrencyFunction, {bob.id, "PT", 1}, "NotAuthorized"},
        {kAddCurrencyFunction, {ann.id, "PT", 1}, "InsufficientFunds"},
        {kAddCurrencyFunction, {ann.id, "GC", 4}, "InsufficientFunds"},
    };
    for (const auto& [name, move, error] : refusals)
        EXPECT_EQ(Refused(ann, Function(name, move)), error) << name << ToJson(move);

    ann.Ask(Function(kSubtractCurrencyFunction, CurrencyMove{ann.id, "PT", 5}));
    ann.Ask(Function(kAddCurrencyFunction, CurrencyMove{ann.id, "GC", 2}));
    EXPECT_EQ(ann.Balance("PT"), 0);
    EXPECT_EQ(ann.Balance("GC"), -1);
}

TEST_P(Data, EnergyRechargesHourlyUpToTheCap) {
    const User ann = Guest("Ann");
    Advance(2.5 * kHour);
    auto inventory = ann.Ask(GetUserInventoryRequest{});
    EXPECT_EQ(inventory.VirtualCurrency["GE"], 2);
    EXPECT_EQ(inventory.VirtualCurrencyRechargeTimes["GE"].RechargeTime, Now().AddSeconds(0.5 * kHour));

    Advance(kDay);
    EXPECT_EQ(ann.Balance("GE"), 5);
    ann.Ask(Function(kSubtractCurrencyFunction, CurrencyMove{ann.id, "GE", 5}));
    EXPECT_EQ(ann.Balance("GE"), 0);
    Advance(0.5 * kHour);
    EXPECT_EQ(ann.Balance("GE"), 1);

    service.Operator().GrantCurrency(ann.id, "GE", 9);
    Advance(kHour);
    EXPECT_EQ(ann.Balance("GE"), 10);
}

TEST_P(Data, LeaderboardsRankByValueThenByAge) {
    std::vector<User> users;
    for (const int value : {5, 9, 5, 1, 5, 7}) {
        const User& user = users.emplace_back(Guest(std::string(1, static_cast<char>('A' + users.size()))));
        user.Ask(Score(user, 99));
        user.Ask(Score(user, value));
    }
    const User& reader = users[0];
    EXPECT_EQ(Rows(reader.Ask(GetLeaderboardRequest{"Hero Level"})), "0B 1F 2A 3C 4E 5D ");
    EXPECT_EQ(Rows(reader.Ask(GetLeaderboardRequest{"Hero Level", 2, 3})), "3C 4E ");

    const auto around = [&](const User& user, int count) {
        return Rows(reader.Ask(GetLeaderboardAroundPlayerRequest{"Hero Level", count, user.id}));
    };
    EXPECT_EQ(around(users[2], 1), "3C ");
    EXPECT_EQ(around(users[2], 3), "2A 3C 4E ");
    EXPECT_EQ(around(users[1], 3), "0B 1F 2A ");
    EXPECT_EQ(around(users[3], 3), "3C 4E 5D ");
    EXPECT_EQ(around(users[4], 100), "0B 1F 2A 3C 4E 5D ");
    EXPECT_EQ(around(Guest("Unranked"), 3), "");

    EXPECT_EQ(Refused(reader, Score(users[1], 0)), "NotAuthorized");
    EXPECT_EQ(Refused(reader, Score(reader, -1)), "InvalidParams");
    EXPECT_EQ(Refused(reader, Score(User{}, 3)), "success");
}

}  // namespace
}  // namespace tarnwick::server
