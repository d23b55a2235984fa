/*
 * Shows one mail in the inbox and hands it to ViewMailMenu when the row is clicked. The row keeps
 * its own copy of the mail but not whether it was read.
 */
#include "game/progression/mail/MailElement.h"

#include "game/core/player/PlayerManager.h"
#include "game/progression/mail/ViewMailMenu.h"

namespace tarnwick {

REGISTER_COMPONENT(MailElement);

void MailElement::Awake() {
    Widget<Button>().OnClick(this, [this] { ViewMailMenu::instance->ShowMail(mailItem); });
}

void MailElement::SetMailElement(backend::TitleNewsItem mail) {
    mailItem = std::move(mail);
    Widget<Text>("title").SetText(mailItem.Title);
    Widget<Text>("date").SetText(mailItem.Timestamp.ToString());
    UpdateReadMark();
}

// Asked of the player's record by the mail's id at each call, so the icons stay as they were until
// UpdateReadMark runs again.
bool MailElement::IsRead() const { return PlayerManager::instance->ReadMail(mailItem.NewsId); }

void MailElement::UpdateReadMark() {
    Widget<Object>("readImage").SetActive(IsRead());
    Widget<Object>("unreadImage").SetActive(!IsRead());
}

}  // namespace tarnwick
