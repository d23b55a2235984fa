/*
 * Rebuilds the inbox from each news result and keeps the unread badges in step with it. UpdateMail
 * replaces all the rows and can turn the badges on; UpdateReadMarks refreshes the existing rows
 * and turns the badges off once nothing is unread.
 */
#include "game/progression/mail/MailMenu.h"

#include <algorithm>

#include "game/core/player/PlayerManager.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/progression/mail/MailElement.h"
#include "game/progression/mail/ViewMailMenu.h"
#include "game/ui/feedback/NewIndicatorManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/MainWindow.h"
#include "game/ui/windows/TabBar.h"

namespace tarnwick {
namespace {

using backend::TitleNewsItem;

void SetBadges(bool unread) {
    NewIndicatorManager::SetIndicator(EquipmentMenu::instance->mailOpenButton, unread);
    NewIndicatorManager::SetIndicator(TabBar::instance->TabOf(MainWindow::kHero), unread);
}

}  // namespace

REGISTER_COMPONENT(MailMenu);

void MailMenu::Awake() { Widget<Button>("closeButton").OnClick(this, &MailMenu::CloseMenu); }

void MailMenu::UpdateMail(const backend::GetTitleNewsResult& result) {
    // While a mail is open the result is dropped, not queued, so the inbox waits for the next
    // call.
    if (ViewMailMenu::instance->IsOpen()) return;
    std::vector<TitleNewsItem> news = result.News;
    // Forgets read ids whose mail is no longer in the news, so the list does not keep growing. It
    // must run before the loop below moves the items, and their ids, into the rows.
    std::erase_if(PlayerManager::instance->player.readMail, [&](const std::string& id) {
        return std::ranges::find(news, id, &TitleNewsItem::NewsId) == news.end();
    });
    // Newest first; mails with equal times keep the order in which they came.
    std::ranges::stable_sort(news, std::greater(), &TitleNewsItem::Timestamp);

    noMailObject.SetActive(news.empty());
    rowArea.DestroyChildren();
    // The pointers refer to the rows just destroyed, so they must go too.
    mailObjects.clear();
    for (TitleNewsItem& item : news) {
        mailObjects.push_back(&Instantiate<MailElement>("MailRow", rowArea));
        mailObjects.back()->SetMailElement(std::move(item));
    }
    if (HasUnreadMail() && PlayerManager::instance->player.introductionFinished) SetBadges(true);
}

void MailMenu::UpdateReadMarks() {
    for (MailElement* row : mailObjects) row->UpdateReadMark();
    if (!HasUnreadMail()) SetBadges(false);
}

// An empty inbox counts as read, because all_of is true for an empty list.
bool MailMenu::HasUnreadMail() const { return !std::ranges::all_of(mailObjects, &MailElement::IsRead); }

void MailMenu::ShowMenu() {
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void MailMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

}  // namespace tarnwick
