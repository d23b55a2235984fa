/*
 * Runs the pane of the player's own guild from the data that the guild manager holds. The Load
 * methods rebuild or refill the lists on request, while UpdateView keeps texts and buttons in step
 * with the guild and the local role. Update decides the new-content badges by comparing the newest
 * chat line with the read mark kept on the player. Actions such as sending chat, leaving or
 * resetting talents are passed to the guild manager, the last two after a confirmation.
 */
#include "game/social/guild/GuildMenuGuilded.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "game/core/account/LoginManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/GameSettings.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/items/ItemObject.h"
#include "game/social/guild/GuildChatElement.h"
#include "game/social/guild/GuildDonateMenu.h"
#include "game/social/guild/GuildEditDetailsMenu.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/guild/GuildMemberElement.h"
#include "game/social/guild/GuildPendingApplicationsMenu.h"
#include "game/social/guild/GuildTalentObject.h"
#include "game/social/guild/GuildWorkOrderElement.h"
#include "game/ui/feedback/Durations.h"
#include "game/ui/feedback/NewIndicatorManager.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"

namespace tarnwick {
namespace {

using Role = GuildMember::Role;

// The question in AskToResetTalents also says "once a week", so the two have to change together.
constexpr double kDaysBetweenTalentResets = 7;

// Serves as a click handler for any dialog that has a static instance and a Show method.
template <class Dialog>
void Open() {
    Dialog::instance->Show();
    SoundManager::instance->PlayButtonSound();
}

}  // namespace

REGISTER_COMPONENT(GuildMenuGuilded);

void GuildMenuGuilded::Awake() {
    leaveGuildButton.OnClick(this, AskToLeave);
    resetGuildTalentsButton.OnClick(this, AskToResetTalents);
    editDetailsButton.OnClick(this, Open<GuildEditDetailsMenu>);
    applicantsButton.OnClick(this, Open<GuildPendingApplicationsMenu>);
    Widget<Button>("donateButton").OnClick(this, Open<GuildDonateMenu>);

    chatInput.SetMaxLength(backend::kMaxChatLineLength);
    // Enter in the field and the send button share SendChat, so its check for blank text covers
    // both.
    chatInput.OnSubmit(this, [this](const std::string&) { SendChat(); });
    sendChatButton.OnClick(this, &GuildMenuGuilded::SendChat);

    const ItemDatabase& items = *ItemDatabase::instance;
    Widget<ItemObject>("guildEnergyTile").SetItem(*items.guildEnergy);
    Widget<ItemObject>("guildCoinTile").SetItem(*items.guildCoin);
    Widget<Image>("talentPointsIcon").SetSprite(GuildManager::instance->guildTalentIcon);
    // Talent tiles are made once here, from the item database and not from the guild, so Clear
    // leaves them in place.
    for (const GuildTalent* talent : items.guildTalentList) {
        Instantiate<GuildTalentObject>("GuildTalentTile", Widget<Object>("talentTiles")).SetTalent(*talent);
    }

    for (int tab = 0; tab < std::ssize(tabButtons); ++tab) {
        // The tab is captured by value, as the loop variable is gone by the time of a click.
        tabButtons[tab]->OnClick(this, [this, tab] { ActivateFrame(tab, true); });
    }
    ActivateFrame(0, false);
}

// Buttons and frames are paired by position: button 1 opens frame 1, the chat. Both lists need the
// same length and order.
void GuildMenuGuilded::ActivateFrame(int index, bool playSound) {
    for (int tab = 0; tab < std::ssize(tabFrames); ++tab) {
        tabFrames[tab]->SetActive(tab == index);
        tabButtons[tab]->SetBackground(tab == index ? InterfaceManager::uiMainColor : NamedColor("panel"));
    }
    ScrollChatBox();
    if (playSound) SoundManager::instance->PlayButtonSound();
}

// The badge on the guild's tab is needed most while the pane is closed.
void GuildMenuGuilded::Update() {
    // Called once and kept, since NewMessages can also move the read mark and two badges need the
    // answer.
    const bool newChat = NewMessages();
    // Regular members can't open the applications, so they get no badge for them.
    const bool applicationsWaiting = GuildPendingApplicationsMenu::instance->HasApplicants() &&
                                     GuildManager::instance->GetLocalMemberRole() != Role::Member;
    ShowNewIndicator(newChat || applicationsWaiting);
    NewIndicatorManager::SetIndicator(*tabButtons[kChatTab], newChat);
    NewIndicatorManager::SetIndicator(applicantsButton, applicationsWaiting);
}

void GuildMenuGuilded::ShowNewIndicator(bool isNew) {
    NewIndicatorManager::SetIndicator(TabBar::instance->TabOf(MainWindow::kGuild), isNew);
}

// Has a side effect: while the chat tab is shown, the newest line becomes the read mark. Take
// lines from 10:00, 10:05 and 10:09 with no mark and the tab hidden: the mark becomes 10:00, and
// 10:09 is later, so there is news. Once the tab is shown the mark moves to 10:09 and the news is
// gone. A single line without a mark counts as read.
bool GuildMenuGuilded::NewMessages() {
    const std::vector<GuildChatMessage>& chat = GuildManager::instance->guild.guildChatMessages;
    if (chat.empty()) return false;

    // A reference, so that the marks set below are seen by the checks after them.
    std::string& lastRead = PlayerManager::instance->player.lastGuildMessageRead;
    const std::string& newest = chat.back().timestamp;
    if (chatTabFrame.IsShown()) SetPlayerReadMessage(newest);
    // Without a mark the oldest line counts as read, so that every later one is news.
    if (lastRead.empty()) SetPlayerReadMessage(chat.front().timestamp);
    // Dates are parsed only when one of the two strings has changed; otherwise the last answer in
    // unreadChat stands.
    if (comparedDates.To(newest, lastRead)) unreadChat = GameManager::Parse(newest) > GameManager::Parse(lastRead);
    return unreadChat;
}

void GuildMenuGuilded::SetPlayerReadMessage(const std::string& timestamp) {
    PlayerManager::instance->player.lastGuildMessageRead = timestamp;
}

void GuildMenuGuilded::UpdateView() {
    const Guild& guild = GuildManager::instance->guild;
    // The text is formatted again only when the size or the message differs from what was last
    // shown.
    if (shownInformation.To(guild.guildSize, guild.guildMessage)) {
        informationText.SetText(fmt::format("Guild size: {}/{}\nGuild message: {}", guild.guildSize,
                                            GameSettings::Get().maxMembers, guild.guildMessage));
    }
    sendChatButton.SetInteractable(!Trim(chatInput.GetText()).empty());

    const Role role = GuildManager::instance->GetLocalMemberRole();
    editDetailsButton.SetActive(role != Role::Member);
    applicantsButton.SetActive(role != Role::Member);
    // The Admin gets no leave button; the role has to be handed on first through a member's
    // promote button.
    leaveGuildButton.SetActive(role != Role::Admin);
    if (resetGuildTalentsButton.IsShown()) UpdateTalentControls();
}

void GuildMenuGuilded::UpdateTalentControls() {
    const GuildManager& manager = *GuildManager::instance;
    const Guild& guild = manager.guild;
    const DateTime now = GameManager::instance->GetUtcNow();
    // The time is part of the comparison because the countdown has to move even when the guild
    // itself stays the same.
    if (!shownTalents.To(guild.guildXp, manager.GetSpentTalentPoints(), guild.guildTalentsReset, now)) return;

    talentPointsText.SetText(
        fmt::format("{}/{}", manager.GetUnspentTalentPoints(), Formulas::GetGuildLevel(guild.guildXp)));
    // Seconds until the next reset is allowed. A reset 5 days ago leaves 2 days, or 172800, and
    // the button shows the countdown; one 8 days ago gives -86400 and the button reads "Reset".
    // Regular members see the same text but can't press it.
    const double wait = GameManager::Parse(guild.guildTalentsReset).AddDays(kDaysBetweenTalentResets) - now;
    resetGuildTalentsButton.SetInteractable(wait < 0 && manager.GetLocalMemberRole() != Role::Member);
    resetGuildTalentsButton.SetText(wait < 0 ? "Reset" : "Reset\n" + Durations::DaysHoursAndMinutes(wait));
}

// Rows are made anew and not updated, so no reference to a row may be kept across this call.
void GuildMenuGuilded::LoadMemberRows() {
    memberElements.DestroyChildren();
    for (const GuildMember& member : GuildManager::instance->guild.guildMembers) {
        Instantiate<GuildMemberElement>("GuildMemberRow", memberElements).SetPlayer(member);
    }
}

void GuildMenuGuilded::LoadChat() {
    chatObjects.DestroyChildren();
    for (const GuildChatMessage& line : GuildManager::instance->guild.guildChatMessages) AddChatRow(line);
}

// Adds one line at the end without rebuilding the list; LoadChat uses it for each stored line. The
// timestamp is stored in UTC and shown in local time.
void GuildMenuGuilded::AddChatRow(const GuildChatMessage& line) {
    Instantiate<GuildChatElement>("GuildChatRow", chatObjects)
        .SetMessageById(line.sender, line.message, Formulas::UtcToLocalTime(line.timestamp, "M/dd/yyyy h:mm tt"));
    ScrollChatBox();
}

void GuildMenuGuilded::ScrollChatBox() { chatBoxScrollRect.ScrollToBottom(); }

void GuildMenuGuilded::LoadGuildEvents() {
    // These rows are a fixed part of the panel. Each one looks up its own work order by id, so the
    // order of the guild's data doesn't matter.
    for (GuildWorkOrderElement* row : guildWorkOrderElements) {
        row->SetElement(GuildManager::instance->GetWorkOrder(row->workOrderId));
    }
}

void GuildMenuGuilded::Clear() {
    memberElements.DestroyChildren();
    chatObjects.DestroyChildren();
    // Leaves the chat tab as well, so that NewMessages doesn't go on marking lines as read.
    ActivateFrame(0, false);
    ShowNewIndicator(false);
}

void GuildMenuGuilded::SendChat() {
    const std::string message = chatInput.GetText();
    if (Trim(message).empty()) return;
    // Emptied before the request goes out, so the same line can't be sent twice by a quick second
    // press.
    chatInput.SetText("");
    const auto handBack = [this, message] {
        // Gives the text back only to an empty field, so that anything typed in the meantime is
        // kept.
        if (chatInput.GetText().empty()) chatInput.SetText(message);
    };
    GuildManager::instance->SendChatMessage(
        GuildManager::GetGuildChatMessage(LoginManager::instance->playerMasterId, message), Bind(handBack));
    SoundManager::instance->PlayButtonSound();
}

void GuildMenuGuilded::AskToLeave() {
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to leave {}?", Text::Escape(GuildManager::instance->guild.guildName)),
        [] { GuildManager::instance->RemoveMember(GuildManager::LocalMember()); });
}

void GuildMenuGuilded::AskToResetTalents() {
    ConfirmationPrompt::instance->ShowDecision(
        "Are you sure you want to reset your guild's talent points? This can only be done once a week.",
        [] { GuildManager::instance->ResetGuildTalents(); });
}

}  // namespace tarnwick
