/*
 * Finds a cloud function by the name in the request, parses its JSON parameter into the record it
 * expects, and runs it within the call's transaction. The functions differ in their parameter
 * types, so small adapters give them one signature for the table. A function yields either a JSON
 * document or no result.
 */
#include "server/CloudFunctions.h"

#include "base/Json.h"
#include "server/Currencies.h"
#include "server/Statistics.h"
#include "server/accounts/Accounts.h"
#include "server/guilds/GuildFunction.h"

namespace tarnwick::server {
namespace {

using Function = std::optional<RawJson> (*)(const Call&, const RawJson& parameter);

void DeletePlayer(const Call& call, const DeletePlayerParameter& parameter) {
    RequireRight(parameter.PlayFabId == call.caller.masterId, "Players delete only their own account.");
    DeleteAccount(call.db, call.caller);
}

// The body is a template argument, so each pairing is a plain function whose address fits the
// table.
template <class Parameter, void (*Body)(const Call&, const Parameter&)>
std::optional<RawJson> WithoutResult(const Call& call, const RawJson& parameter) {
    Body(call, FromJson<Parameter>(parameter.text));
    return std::nullopt;
}

std::optional<RawJson> GetGuild(const Call& call, const RawJson& parameter) {
    const auto document = RunGuildCall(call, FromJson<GuildCall>(parameter.text));
    if (!document) return std::nullopt;
    return RawJson{ToJson(*document)};
}

}  // namespace

ExecuteCloudScriptResult Serve(const Call& call, const ExecuteCloudScriptRequest& request) {
    // Built once, at the first request, and only read after that.
    static const std::map<std::string, Function> kFunctions = {
        {kGuildFunction, GetGuild},
        {kUpdateStatisticsFunction, WithoutResult<StatisticUpdate, UpdateStatistic>},
        {kAddCurrencyFunction, WithoutResult<CurrencyMove, AddPlayerCurrency>},
        {kSubtractCurrencyFunction, WithoutResult<CurrencyMove, SubtractPlayerCurrency>},
        {kDeletePlayerFunction, WithoutResult<DeletePlayerParameter, DeletePlayer>},
    };
    const auto function = kFunctions.find(request.FunctionName);
    // Comes before the iterator is used, since an unknown name leaves it at the end.
    Require(function != kFunctions.end(), ErrorCode::UnknownOperation, "There is no such function.");
    return {function->second(call, request.FunctionParameter)};
}

}  // namespace tarnwick::server
