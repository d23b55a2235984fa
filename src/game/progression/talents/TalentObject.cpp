/*
 * Draws a talent's tile from the player's state and opens the purchase menu when it is tapped.
 * SetTalent has to come before the first UpdateView, which reads the talent without a test for
 * null. An update works out rank, price and state afresh, but goes on to the widgets only when one
 * of the values has changed.
 */
#include "game/progression/talents/TalentObject.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/progression/store/PurchaseMenu.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/InterfaceManager.h"

namespace tarnwick {
namespace {

constexpr float kLockedOpacity = 0.5f;
// Of the state's colour in the tile's face; the border has it in full.
constexpr float kFaceShare = 0.5f;

Color StateColor(int rank, bool maxed, bool locked) {
    if (maxed) return InterfaceManager::uiMainColor;
    if (locked) return InterfaceManager::uiRed.Shaded(0.6f);
    return rank > 0 ? InterfaceManager::uiYellow : InterfaceManager::uiGreen;
}

}  // namespace

REGISTER_COMPONENT(TalentObject);

void TalentObject::SetTalent(const Talent& value) {
    // Kept by address, so the talent must outlive the tile.
    talent = &value;
    object.SetId(talent->name);
    talentImage.SetSprite(talent->sprite);
    Widget<Text>("nameText").SetText(talent->name);
}

void TalentObject::UpdateView() {
    const PlayerManager& manager = *PlayerManager::instance;
    const int rank = SaturateToInt(manager.GetTalentRank(talent->id));
    const int price = talent->GetPrice();
    const bool affordable = manager.GetItemCount(*ItemDatabase::instance->talentPrism) >= price;
    const bool maxed = rank >= talent->maxRank;
    // A talent at its top rank counts as complete, whatever CanPurchase says of it.
    const bool locked = !maxed && !talent->CanPurchase();
    // maxed needs no place among these values, as it follows from rank and the talent's maxRank.
    if (!shown.To(rank, price, affordable, locked)) return;

    const Color color = StateColor(rank, maxed, locked);
    object.SetBackground(Lerp(kInk, color, kFaceShare));
    object.SetBorder(color);
    talentImage.SetOpacity(locked ? kLockedOpacity : 1);
    statusText.SetActive(locked);
    rankText.SetActive(!locked);
    rankText.SetText(fmt::format("{}/{}", rank, talent->maxRank));
    costGroup.SetActive(!locked && !maxed);
    costText.SetText((affordable ? Formulas::GetColoredTextGreen : Formulas::GetColoredTextRed)(NumberText(price)));
}

void TalentObject::ShowPurchaseMenu() {
    PurchaseMenu::instance->ShowTalentPurchase(*talent);
    SoundManager::instance->PlayButtonSound();
}

}  // namespace tarnwick
