/*
 * Sells a slot by raising the player's counter that `owned` points to, up to `most`, after a
 * confirmation and a payment in platinum.
 */
#include "game/hero/SlotPurchase.h"

#include <fmt/core.h>

#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {

bool SlotPurchase::IsSoldOut() const { return PlayerManager::instance->player.*owned >= most; }

void SlotPurchase::UpdateButton(Button& button) const {
    button.SetActive(!IsSoldOut());
    button.Widget<Text>("priceText").SetText(Formatter::FormatNumber(kCostToUnlockElement));
    button.SetInteractable(PlayerManager::instance->GetItemCount(*ItemDatabase::instance->platinum) >=
                           kCostToUnlockElement);
}

void SlotPurchase::Offer(Action onBought) const {
    // Copies the offer and the callback, so that the answer does not depend on this object still
    // being there.
    const auto buy = [slots = *this, onBought] {
        PlayerManager& manager = *PlayerManager::instance;
        // Both conditions are tested at the answer, the limit first, so that nothing is paid for a
        // slot beyond `most`.
        if (slots.IsSoldOut() || !manager.Pay(*ItemDatabase::instance->platinum, kCostToUnlockElement)) return;
        ++(manager.player.*slots.owned);
        onBought();
        SoundManager::instance->PlayPurchaseItemSound();
    };
    ConfirmationPrompt::instance->ShowDecision(
        fmt::format("Are you sure you want to unlock a new {} slot for {} platinum?", kind,
                    Formatter::FormatNumber(kCostToUnlockElement)),
        buy);
}

}  // namespace tarnwick
