/*
 * Puts a ticket price on an unlockable stage card. The price is read from Difficulty() whenever it
 * is needed, for the label, for greying the start button and for the payment itself.
 */
#include "game/activities/combat/UnlockableStageObject.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"

namespace tarnwick {

// The card of a boss stage, whose fights cost slayer tickets.
class BossStageObject : public UnlockableStageObject {
public:
    void LoadFight() override {
        // Both checks come before the payment, so a refused start costs nothing.
        if (!MayFight() || !CanPay()) return;
        PlayerManager::instance->RemoveItem(tickets, Difficulty().GetTickets());
        // Goes straight to StageObject's version, as MayFight has already been asked above.
        StageObject::LoadFight();
    }

private:
    void Awake() override {
        UnlockableStageObject::Awake();
        ShowItemIcon(Widget<Image>("ticketsImage"), tickets);
    }

    void UpdateView() override {
        UnlockableStageObject::UpdateView();
        startButton.SetInteractable(CanPay());
        const double price = Difficulty().GetTickets();
        if (shownPrice.To(price)) ticketsText.SetText(Formatter::FormatNumberLong(price));
    }

    bool CanPay() const { return PlayerManager::instance->GetItemCount(tickets) >= Difficulty().GetTickets(); }

    // Bound when the card is created, so the ItemDatabase must exist by then.
    const Item& tickets = *ItemDatabase::instance->slayerTickets;
    Text& ticketsText = Widget<Text>("ticketsText");
    Changed<double> shownPrice;
};

REGISTER_COMPONENT(BossStageObject);

}  // namespace tarnwick
