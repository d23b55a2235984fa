/*
 * Fetches another player's save and shows their totals, avatar and worn items. InspectPlayer puts
 * up a loading message and sends the request; the reply goes through ReadPublicRecord, and
 * ShowMenu fills each part before it makes the menu visible. The player is not kept between calls,
 * only whether the loading message is still up.
 */
#include "game/social/inspection/PlayerInspectMenu.h"

#include <fmt/core.h>

#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/player/PlayerFields.h"
#include "game/core/player/PlayerManager.h"
#include "game/hero/look/CustomizationManager.h"
#include "game/social/inspection/PublicRecord.h"
#include "game/ui/feedback/Formatter.h"
#include "game/ui/feedback/ItemIcon.h"
#include "game/ui/prompts/InformationPrompt.h"
#include "game/ui/sound/SoundManager.h"

namespace tarnwick {
namespace {

// Switches a slot between its placeholder and its picture, and returns the picture for the caller
// to put a sprite in. The mark needs both an item and an enchant, so an enchant on an empty slot
// does not show.
Image& FillSlot(Object& slot, bool filled, const Enchant* enchant = nullptr) {
    slot.Widget<Object>("placeholder").SetActive(!filled);
    slot.Widget<Object>("enchantMark").SetActive(filled && enchant);
    if (enchant) slot.Widget<Image>("enchantImage").SetSprite(enchant->enchantSprite);
    Image& slotImage = slot.Widget<Image>("slotImage");
    slotImage.SetActive(filled);
    return slotImage;
}

void ShowWornItem(Object& slot, const std::string& itemId, const std::string& enchantId) {
    const Item* item = ItemDatabase::instance->GetItemById(itemId);
    // The item pointer doubles as the filled flag: a null item leaves the placeholder up.
    Image& slotImage = FillSlot(slot, item, ItemDatabase::instance->GetEnchantById(enchantId));
    if (item) ShowItemIcon(slotImage, *item);
}

}  // namespace

REGISTER_COMPONENT(PlayerInspectMenu);

void PlayerInspectMenu::InspectPlayer(const std::string& playFabId, bool guildInspect) {
    showingLoadingMessage = true;
    InformationPrompt::instance->ShowMessage("Loading player...", Bind([this] { showingLoadingMessage = false; }),
                                             "Okay", true);
    // Takes guildInspect by value, since the reply arrives after this method has returned.
    const auto onSave = [this, guildInspect](const backend::GetUserDataResult& stored) {
        const std::optional<Player> player = ReadPublicRecord(stored);
        if (!player) return;
        ShowMenu(*player, guildInspect);
        // Reads and clears the flag in one step, so the prompt is closed only while the loading
        // message is still up. The menu opens either way, even if the player has dismissed the
        // message.
        if (std::exchange(showingLoadingMessage, false)) InformationPrompt::instance->ClosePrompt();
    };
    Backend().Send(backend::GetUserDataRequest{playFabId}, Bind(onSave), Bind(Errors::OnSharedError));
}

void PlayerInspectMenu::ShowMenu(const Player& player, bool guildInspect) {
    titleText.SetText(player.username);
    LoadInfo(player, guildInspect);
    LoadAvatar(player);
    LoadSlots(player);
    object.SetActive(true);
    SoundManager::instance->PlayButtonSound();
}

void PlayerInspectMenu::LoadInfo(const Player& player, bool guildInspect) {
    using Formatter::FormatNumber;
    // A player without a guild gets no guild line at all, rather than an empty one.
    std::string info = player.guild.empty() ? "" : fmt::format("Guild: {}\n", player.guild);
    info += fmt::format("Hero Level: {}\nTotal Skill Level: {}\nTotal Prestiges: {}\nTotal Prestige Pearls: {}",
                        FormatNumber(player.playerLevel), FormatNumber(player.totalLevel),
                        FormatNumber(player.prestiges), FormatNumber(player.prestigePearls));
    if (guildInspect) {
        info += fmt::format("\n\nGuild Boss Activity: {}\nGuild Boss Activity (All-Time): {}",
                            FormatNumber(player.guildBossFightsWeekly), FormatNumber(player.guildBossFights));
    }
    infoText.SetText(info);
}

void PlayerInspectMenu::LoadAvatar(const Player& player) {
    // The same area serves every inspection, so the last player's avatar has to go before the next
    // is made.
    avatarSpawnArea.DestroyChildren();
    CustomizationManager::instance->GetPlayerObjectImage(player, avatarSpawnArea);
}

// Each slot's object has the slot's name as its id.
void PlayerInspectMenu::LoadSlots(const Player& player) {
    const auto slotOf = [this](Item::SlotType slot) -> Object& {
        return Widget<Object>(Item::kSlotNames[static_cast<int>(slot)]);
    };
    for (const SlotFields& fields : kSlotFields) {
        // The table holds pointers to the Player members with a slot's item and enchant. A slot
        // that takes no enchant has a null pointer there, which must not be followed, so it passes
        // an empty id.
        ShowWornItem(slotOf(fields.key), player.*fields.item, fields.enchant ? player.*fields.enchant : "");
    }
    const Sprite pet = PlayerManager::GetActivePetSkin(player);
    // The pet is known by its skin's sprite and not by an item id, so it stays out of the table.
    // An unset sprite leaves the placeholder up.
    FillSlot(slotOf(Item::SlotType::Pet), static_cast<bool>(pet)).SetSprite(pet);
}

void PlayerInspectMenu::CloseMenu() {
    object.SetActive(false);
    SoundManager::instance->PlayMenuCloseSound();
}

}  // namespace tarnwick
