/*
 * Lets a player give guild coins or platinum for guild XP. One typed amount serves both items, and
 * UpdateView sets each button by what is held of its item. A tap asks for confirmation, and only
 * then does Donate check the amount again and hand it to the guild manager.
 */
#include "game/social/guild/GuildDonateMenu.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/items/ItemObject.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

constexpr int kCoinXp = 10;
constexpr int kPlatinumXp = 1;

const Item& Coins() { return *ItemDatabase::instance->guildCoin; }
const Item& Platinum() { return *ItemDatabase::instance->platinum; }
// Less what is promised to donations that the backend has yet to answer.
double Held(const Item& item) {
    // With 50 coins and 20 of them awaiting an answer, 30 can still be offered, so the same coins
    // are not promised twice.
    return PlayerManager::instance->GetItemCount(item) - GuildManager::instance->GetDonatingAmount(item);
}

}  // namespace

REGISTER_COMPONENT(GuildDonateMenu);

void GuildDonateMenu::Awake() {
    Widget<Button>("cancelButton").OnClick(this, [this] { Close(true); });
    Widget<Button>("lessButton").OnClick(this, [this] { IncrementAmount(-1); });
    Widget<Button>("moreButton").OnClick(this, [this] { IncrementAmount(1); });
    Widget<Button>("maxButton").OnClick(this, &GuildDonateMenu::SetMaxAmount);
    donateCoinsButton.OnClick(this, [this] { AskToDonate(Coins(), "guild coins to increase your guild's XP?"); });
    donatePlatinumButton.OnClick(this, [this] { AskToDonate(Platinum(), "platinum to increase your guild's XP?"); });
    for (const auto& [id, item] : {std::pair("coinTile", &Coins()), std::pair("platinumTile", &Platinum())}) {
        ItemObject& tile = Widget<ItemObject>(id);
        tile.SetItem(*item);
        tile.canInspect = false;
    }
}

void GuildDonateMenu::Close(bool playSound) {
    object.SetActive(false);
    if (playSound) SoundManager::instance->PlayMenuCloseSound();
}

void GuildDonateMenu::UpdateView() {
    const int amount = InputAmount();
    // The held amounts are compared too, since they can change while the input stays the same.
    if (!shown.To(amount, Held(Coins()), Held(Platinum()))) return;
    const auto offer = [amount](Button& button, const Item& item) {
        button.SetInteractable(CanDonate(item, amount));
        button.SetText(GetButtonText(item, amount));
    };
    offer(donateCoinsButton, Coins());
    offer(donatePlatinumButton, Platinum());
}

// Text that is no number counts as 0, which CanDonate refuses.
int GuildDonateMenu::InputAmount() const { return SaturateToInt(ParseDouble(amountInput.GetText()).value_or(0)); }

void GuildDonateMenu::IncrementAmount(int amount) {
    // One less than 0 gives -1: the field is set to 0 and no sound plays. The saturating sum keeps
    // one more than the largest int from wrapping round.
    const int wanted = SaturatingAdd(InputAmount(), amount);
    amountInput.SetText(NumberText(std::max(wanted, 0)));
    if (wanted >= 0) SoundManager::instance->PlayButtonSound();
}

void GuildDonateMenu::SetMaxAmount() { amountInput.SetText(NumberText(SaturateToInt(Held(Coins())))); }

bool GuildDonateMenu::CanDonate(const Item& item, int amount) { return amount > 0 && Held(item) >= amount; }

std::string GuildDonateMenu::GetButtonText(const Item& item, int amount) {
    if (amount <= 0) return "+0 Guild XP";
    if (amount > Held(item)) return "Donation too high";
    // Widened before multiplying: 300,000,000 coins make 3,000,000,000 XP, more than a 32-bit int
    // holds.
    return fmt::format("+{} Guild XP", int64_t{amount} * GetItemXp(item));
}

// Compares addresses, not ids, so a copy of the coin item would earn the platinum rate. Pass on
// the database's own object, as the callers here do.
int GuildDonateMenu::GetItemXp(const Item& item) { return &item == &Coins() ? kCoinXp : kPlatinumXp; }

void GuildDonateMenu::AskToDonate(const Item& item, const char* outcome) {
    // Read once, so the amount donated is the one named in the question, even if the input changes
    // meanwhile.
    const int amount = InputAmount();
    ConfirmationPrompt::instance->ShowDecision(fmt::format("Are you sure you want to donate {} {}", amount, outcome),
                                               Bind([this, donated = &item, amount] { Donate(*donated, amount); }));
}

void GuildDonateMenu::Donate(const Item& item, int amount) {
    // What is held may have shrunk while the question was open.
    if (!CanDonate(item, amount)) return;
    GuildManager::instance->DonateItem(item, GetItemXp(item), amount);
    SoundManager::instance->PlayDonateSound();
    // Silent, as the donation has just played its own sound.
    Close(false);
}

}  // namespace tarnwick
