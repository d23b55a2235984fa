/*
 * Shows the players who have applied to the guild. Show opens the menu and asks the guild manager
 * for the applications, and SetApplicants replaces the rows with the list it is given.
 */
#include "game/social/guild/GuildPendingApplicationsMenu.h"

#include "game/social/guild/GuildApplicantElement.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GuildPendingApplicationsMenu);

void GuildPendingApplicationsMenu::Awake() {
    Widget<Button>("closeButton").OnClick(this, [this] { Close(true); });
}

void GuildPendingApplicationsMenu::Show() {
    object.SetActive(true);
    GuildManager::instance->LoadGuildApplications();
}

void GuildPendingApplicationsMenu::Close(bool playSound) {
    object.SetActive(false);
    if (playSound) SoundManager::instance->PlayMenuCloseSound();
}

// Replaces the whole list, so an empty one, as GuildMenu passes when the guild is lost, simply
// removes the rows.
void GuildPendingApplicationsMenu::SetApplicants(const std::vector<GuildMember>& applicants) {
    applicantElements.DestroyChildren();
    for (const GuildMember& applicant : applicants) {
        // An applicant without a save has no record to draw, so no row is made.
        if (!applicant.HasSave()) continue;
        Instantiate<GuildApplicantElement>("GuildApplicantRow", applicantElements).SetPlayer(applicant);
    }
    emptyNotice.SetActive(!HasApplicants());
}

}  // namespace tarnwick
