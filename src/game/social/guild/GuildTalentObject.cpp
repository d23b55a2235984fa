/*
 * Shows one guild talent as a tile and opens its purchase menu. SetTalent keeps a pointer to the
 * talent and fills in the parts that stay the same; UpdateView reads the guild's rank and unspent
 * points and redraws the parts that vary. SetTalent has to come before the first UpdateView or
 * tap, because both follow the pointer without a check.
 */
#include "game/social/guild/GuildTalentObject.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/GuildTalent.h"
#include "game/progression/store/PurchaseMenu.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

constexpr float kLockedOpacity = 0.5f;

// The order of the checks decides. With a maximum of 5, rank 5 gives the main colour, and below
// that a locked talent is red whatever its rank. Otherwise rank 0 is green and rank 2 yellow.
Color TileColor(int rank, bool complete, bool locked) {
    if (complete) return InterfaceManager::uiMainColor;
    if (locked) return InterfaceManager::uiRed;
    return rank == 0 ? InterfaceManager::uiGreen : InterfaceManager::uiYellow;
}

}  // namespace

REGISTER_COMPONENT(GuildTalentObject);

void GuildTalentObject::SetTalent(const GuildTalent& value) {
    talent = &value;
    talentImage.SetSprite(value.sprite);
    Widget<Image>("costImage").SetSprite(GuildManager::instance->guildTalentIcon);
    Widget<Text>("nameText").SetText(value.name);
    Widget<Text>("descriptionText").SetText(value.description);
    object.SetId(value.name);
}

void GuildTalentObject::ShowPurchaseMenu() {
    PurchaseMenu::instance->ShowTalentPurchase(*talent);
    SoundManager::instance->PlayButtonSound();
}

void GuildTalentObject::UpdateView() {
    const int rank = GuildManager::instance->GetTalentRank(talent->id);
    const bool affordable = GuildManager::instance->GetUnspentTalentPoints() >= talent->GetPrice();
    const bool complete = rank >= talent->maxRank;
    // A talent at its full rank does not count as locked, whatever CanPurchase returns, so it
    // keeps its rank text and full opacity.
    const bool locked = !complete && !talent->CanPurchase();
    if (!shown.To(rank, affordable, locked)) return;

    const std::string price = NumberText(talent->GetPrice());
    button.SetBackground(TileColor(rank, complete, locked).BehindText());
    talentImage.SetOpacity(locked ? kLockedOpacity : 1);
    cost.SetActive(!locked && !complete);
    costText.SetText(affordable ? Formulas::GetColoredTextGreen(price) : Formulas::GetColoredTextRed(price));
    rankText.SetActive(!locked);
    rankText.SetText(fmt::format("{}/{}", rank, talent->maxRank));
    statusText.SetActive(locked);
}

}  // namespace tarnwick
