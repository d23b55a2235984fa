/*
 * Shows one news item as a mail and pays out its attachments when it is closed. ShowMail checks
 * the whole body before it stores anything, and CloseMenu then works from the stored mail and
 * newsId, so it relies on a ShowMail that went through.
 */
#include "game/progression/mail/ViewMailMenu.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Json.h"
#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/mail/MailMenu.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ViewMailMenu);

void ViewMailMenu::Awake() { Widget<Button>("okayButton").OnClick(this, &ViewMailMenu::CloseMenu); }

void ViewMailMenu::ShowMail(const backend::TitleNewsItem& news) {
    std::optional<Mail> body = TryFromJson<Mail>(news.Body);
    if (!body) return;
    const auto exists = [](const auto& attachment) {
        return ItemDatabase::instance->GetItemById(attachment.first) != nullptr;
    };
    // One unknown id refuses the whole mail before it opens, which lets GrantAttachments
    // dereference its lookups without a check.
    if (!std::all_of(body->contents.begin(), body->contents.end(), exists)) {
        return InformationPrompt::instance->ShowMessage("Message contains items that you cannot receive at this time.");
    }

    mail = std::move(*body);
    newsId = news.NewsId;
    Widget<Text>("titleText").SetText(news.Title);
    Widget<Text>("bodyText").SetText(mail.message);
    Widget<Scroll>().ScrollToTop();
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void ViewMailMenu::CloseMenu() {
    // The read mark is tested before it is set, or nothing would ever be granted. MailMenu is told
    // after it is set, so that it counts this mail as read.
    if (!PlayerManager::instance->ReadMail(newsId)) GrantAttachments();
    PlayerManager::instance->AddReadMail(newsId);
    MailMenu::instance->UpdateReadMarks();
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

void ViewMailMenu::GrantAttachments() const {
    for (const auto& [id, amount] : mail.contents) {
        const Item& item = *ItemDatabase::instance->GetItemById(id);
        PlayerManager::instance->AddItem(item, amount);
        InformationPrompt::instance->ShowMessage(fmt::format("You received {} {}!", NumberText(amount), item.name));
    }
}

}  // namespace tarnwick
