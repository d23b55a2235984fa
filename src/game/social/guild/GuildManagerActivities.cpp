/*
 * Sends what members do to the guild: chat lines, donations, boss damage, talents and edited
 * details. Most of these calls leave the local guild alone and end in a refresh, while a chat line
 * is added directly once it is stored. Donations also keep a count in donating from sending until
 * the answer, so that the same units are not offered twice.
 */
#include <limits>

#include "base/Json.h"
#include "base/Numbers.h"
#include "game/activities/combat/GuildBossInterface.h"
#include "game/core/content/GuildTalent.h"
#include "game/core/player/PlayerManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/guild/GuildMenu.h"
#include "game/social/guild/GuildMenuGuilded.h"
#include "game/social/guild/GuildRequests.h"
#include "game/ui/feedback/Printer.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

void RefuseDonation() {
    InformationPrompt::instance->ShowMessage("Guild cannot accept this many donations at this time.");
}

}  // namespace

GuildChatMessage GuildManager::GetGuildChatMessage(const std::string& senderMasterId, const std::string& message) {
    return {senderMasterId, message, Now()};
}

GuildChatMessage GuildManager::GetAddGuildMemberMessage(const std::string& username) {
    return backend::JoinLine(username, Now());
}

// The line joins the document only with the reply: a refresh that is answered earlier cannot hold it yet, and one that
// is answered later replaces it, so it shows exactly once.
void GuildManager::SendChatMessage(GuildChatMessage line, Action onFailure) {
    const auto onStored = [this, line](const Result&) {
        Printer::Print("Successfully added chat message.");
        guild.guildChatMessages.push_back(line);
        GuildMenu::instance->guildUI.AddChatRow(line);
    };
    CallFunction({.GuildId = guild.guildId, .AddGuildChatMessage = ToJson(line)}, onStored, std::move(onFailure));
}

void GuildManager::DonateItem(const Item& item, int itemXp, int itemAmount) {
    // The product is formed as a double because the int product below could overflow. For example,
    // 50,000 units at 50,000 experience make 2.5 billion, above the int limit of 2,147,483,647,
    // and are refused before anything is sent.
    if (static_cast<double>(itemXp) * itemAmount > std::numeric_limits<int>::max()) return RefuseDonation();
    donating[&item] += itemAmount;
    // Runs once per donation, from the reply or from the failure handler. It holds the item's
    // address, so the item must outlive the request.
    const Action settle = [this, donated = &item, itemAmount] { donating[donated] -= itemAmount; };
    CallFunction(
        {.GuildId = guild.guildId, .AddGuildXp = itemXp * itemAmount},
        [this, settle, donated = &item, itemAmount](const Result& accepted) {
            // The promise is lifted before the items are removed, so that the units are not
            // counted both as promised and as gone. An empty result means the guild refused, and
            // the player keeps the items.
            settle();
            GetGuild();
            accepted ? PlayerManager::instance->RemoveItem(*donated, itemAmount) : RefuseDonation();
        },
        settle);
}

int GuildManager::GetDonatingAmount(const Item& item) const {
    // Uses find because indexing would insert an entry, which a const method cannot do. Settled
    // donations may leave an entry of 0, which means the same as none.
    const auto promised = donating.find(&item);
    return promised == donating.end() ? 0 : promised->second;
}

// The boss is named by its level when the fight began: should the week turn during the fight, the new week's boss keeps
// its hit points.
void GuildManager::UpdateBoss(double damage) {
    // The player may have been removed from the guild during the fight.
    if (!PlayerManager::instance->Guilded()) return;
    CallAndRefresh({.GuildId = guild.guildId,
                    .CheckBossLevel = GuildBossInterface::instance->bossLevel,
                    .RemoveBossHp = RoundToEven(damage),
                    .SetBossLock = RawJson{backend::kReleaseBossLock}});
}

void GuildManager::ReleaseBoss() {
    const backend::GuildCall call{.GuildId = guild.guildId, .SetBossLock = RawJson{backend::kReleaseBossLock}};
    // Goes to the backend directly instead of through Send, with handlers that do nothing, so a
    // refusal causes neither a message nor a refresh.
    Backend().Send(
        FunctionRequest(call), [](const backend::ExecuteCloudScriptResult&) {}, [](const backend::Error&) {});
}

void GuildManager::IncreaseGuildTalentRank(const GuildTalent& talent) {
    // The new rank is not counted locally; it shows once the refresh has brought it back.
    CallAndRefresh({.GuildId = guild.guildId, .SetGuildTalent = backend::GuildTalentRaise{talent.id, talent.maxRank}});
}

void GuildManager::ResetGuildTalents() {
    CallAndRefresh({.GuildId = guild.guildId, .ResetGuildTalents = true, .SetGuildTalentsReset = Now()});
}

void GuildManager::UpdateGuildDetails() {
    // The guild may have been lost while the details were being edited, and ClearGuild has then
    // emptied the id and the fields sent here.
    if (!PlayerManager::instance->Guilded()) return;
    CallFunction({.GuildId = guild.guildId,
                  .SetGuildMessage = guild.guildMessage,
                  .SetGuildPrivacy = guild.guildPrivacy,
                  .SetGuildDescription = guild.guildDescription,
                  .SetGuildRequirement = guild.guildRequirement},
                 [this](const Result&) {
                     Printer::Print("Successfully updated guild details.");
                     GetGuild();
                 });
}

}  // namespace tarnwick
