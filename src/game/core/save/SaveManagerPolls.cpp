/*
 * Polls the backend for mail and for currency balances. News goes straight to the mail menu.
 * Balances are moved into the record: each one is brought to zero by a cloud script, and only its
 * success adds the amount to the player. Once the last move has succeeded, the record is uploaded.
 */
#include <fmt/core.h>

#include <memory>

#include "backend/TitleData.h"
#include "base/Numbers.h"
#include "engine/scene/Runtime.h"
#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"
#include "game/progression/mail/MailMenu.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

struct Currency {
    const char* code;
    // A pointer to member, so the table can be constant while the item is looked up in the
    // database of the running scene.
    const Item* ItemDatabase::*item;
    // Null for one that arrives without a message.
    const char* announcedAs;
};

constexpr Currency kCurrencies[] = {
    {backend::kPlatinumCurrency, &ItemDatabase::platinum, "platinum"},
    {backend::kGuildCoinCurrency, &ItemDatabase::guildCoin, "guild coins"},
    {backend::kGuildEnergyCurrency, &ItemDatabase::guildEnergy, nullptr},
};

// The script takes a positive amount: 30 is subtracted as 30, and -5 is cleared by adding 5. The
// saturating product covers the lowest int, which has no positive counterpart. Zero balances are
// filtered out by the caller.
backend::ExecuteCloudScriptRequest BringToZero(const std::string& code, int balance) {
    const backend::CurrencyMove move{LoginManager::instance->playerMasterId, code,
                                     SaturatingMultiply(balance, balance < 0 ? -1 : 1)};
    return backend::CloudScriptCall(balance > 0 ? backend::kSubtractCurrencyFunction : backend::kAddCurrencyFunction,
                                    ToJson(move), GameManager::instance->cloudScriptRevision);
}

void Receive(const std::string& code, int amount) {
    for (const Currency& currency : kCurrencies) {
        if (code != currency.code) continue;
        PlayerManager::instance->AddItem(*(ItemDatabase::instance->*currency.item), amount);
        // A negative balance lowers the player's stock without a message.
        if (amount < 0 || !currency.announcedAs) return;
        InformationPrompt::instance->ShowMessage(fmt::format("You received {} {}!", amount, currency.announcedAs));
    }
}

}  // namespace

void SaveManager::GetNews() {
    const auto onNews = [](const backend::GetTitleNewsResult& result) { MailMenu::instance->UpdateMail(result); };
    Backend().Send(backend::GetTitleNewsRequest{}, Bind(onNews), Bind(Errors::OnSharedError));
}

void SaveManager::GetInventory() {
    const auto onBalances = [this](const backend::GetUserInventoryResult& result) {
        inventoryResult = result;
        // What is moved into a record that cannot be saved would be lost, so it waits at the backend.
        if (CanUpload()) ConsumeCurrencies(result.VirtualCurrency);
    };
    Backend().Send(backend::GetUserInventoryRequest{}, Bind(onBalances), Bind(Errors::OnSharedError));
}

void SaveManager::ConsumeCurrencies(std::map<std::string, int> balances) {
    std::erase_if(balances, [](const auto& entry) { return entry.second == 0; });
    // With nothing to move, the poll still uploads the record.
    if (balances.empty()) return SaveUser(false);

    // Shared by all the replies, which arrive after this method has returned. With three balances
    // it falls from 3 to 0, and the third success saves for all.
    const auto outstanding = std::make_shared<size_t>(balances.size());
    const DateTime begun = Time::DeviceUtcNow();
    for (const auto& [code, balance] : balances) {
        const auto onMoved = [this, code = code, balance = balance, outstanding,
                              begun](const backend::ExecuteCloudScriptResult&) {
            // Away from the game, the upload is allowed only within inactiveTime of the start of
            // the move. After that another device may take the record over, and this upload could
            // replace newer progress.
            Receive(code, balance);
            // A pause in the middle of the move must not leave the record without what the backend has given up.
            const bool stillCurrent = !away || Time::DeviceUtcNow() - begun < inactiveTime;
            // The countdown stands first because the later conditions may be false, and every
            // success has to be counted.
            if (--*outstanding == 0 && !loading && stillCurrent) SaveUser(false);
        };
        Backend().Send(BringToZero(code, balance), Bind(onMoved), Bind(Errors::OnSharedError));
    }
}

}  // namespace tarnwick
