/*
 * Takes in a loaded record and brings it into a playable state. SetPlayer only swaps the record;
 * StartPlayer must follow to repair it, work out the derived values, credit the time away and
 * refresh the screens. StartPlayer runs again on each return to the app, so its steps must bear
 * repeating, and the one-second loop is started only once.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/activities/combat/BattleArea.h"
#include "game/activities/skilling/ResourceObject.h"
#include "game/core/ObjectManager.h"
#include "game/core/Platform.h"
#include "game/core/account/LoginManager.h"
#include "game/core/content/Formulas.h"
#include "game/core/content/ItemDatabase.h"
#include "game/core/content/PetDatabase.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/MaintenanceManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/hero/enchants/Loadout.h"
#include "game/hero/equipment/EquipmentMenu.h"
#include "game/hero/items/ItemMenu.h"
#include "game/hero/look/CustomizationScreen.h"
#include "game/hero/missions/MissionMenu.h"
#include "game/progression/challenges/ChallengeManager.h"
#include "game/progression/prestige/PrestigeManager.h"
#include "game/progression/rewards/AwayMenu.h"
#include "game/progression/rewards/SpinManager.h"
#include "game/social/guild/GuildManager.h"
#include "game/social/leaderboards/LeaderboardManager.h"

namespace tarnwick {
namespace {

// Versions are decimal numbers, so "1.10" comes before "1.9". A text that is no number refuses nothing.
bool IsNewerThanThisApp(const std::string& version) {
    const std::optional<double> saved = ParseDouble(version);
    const std::optional<double> running = ParseDouble(kAppVersion);
    // Compared as floats, so differences too small for a float do not count. Equal versions are
    // accepted.
    return saved && running && static_cast<float>(*running) < static_cast<float>(*saved);
}

}  // namespace

REGISTER_COMPONENT(PlayerManager);

bool PlayerManager::SetPlayer(Player record) {
    // Must come before the move, so that a refusal leaves the live record as it was.
    if (IsNewerThanThisApp(record.appVersion)) return false;
    player = std::move(record);
    // Once saved with this stamp, the record is refused by apps with a lower version.
    player.appVersion = kAppVersion;
    return true;
}

void PlayerManager::StartPlayer() {
    // First, so that neither the migration's refund nor any rule counts with a damaged level or amount.
    RepairDamagedCounts(player);
    // Migration and validation come before UpdateAllInformation, so that the derived values rest
    // on the repaired record.
    MaintenanceManager::PerformMaintenance(*this);
    ValidateInventory();
    ValidateOutfits();
    ValidateEnchantSlots();
    UpdateAllInformation();
    // Clears the id of a pet that the database does not have.
    if (!PetDatabase::instance->GetPetById(player.activePet)) player.activePet.clear();

    CatchUp();
    MissionMenu::instance->LoadMissions();
    InventoryMenu::instance->UpdateKeepToggles();
    ArmoryMenu::instance->UpdateKeepToggles();
    // A record without a character opens the customization screen, and the avatar is loaded only
    // once there is one.
    CustomizationScreen::instance->ShowScreen(!player.createdCharacter, false);
    if (player.createdCharacter) EquipmentMenu::instance->LoadPlayerAvatar();
    BattleArea::instance->StartWeather(player.activeWeather);
    SpinManager::instance->LoadSpins();
    PrestigeManager::ValidateLevels();
    ApplyPetSkins();
    LeaderboardManager::instance->Initialize();
    Loadout::ValidateRows();
    CheckDailies();

    // Without this guard each return to the app would add another loop, and the boosters would run
    // down several seconds per second.
    if (initialized) return;
    initialized = true;
    InvokeRepeating(&PlayerManager::UpdateLoop, 0, 1);
}

void PlayerManager::CatchUp() {
    // A copy from before the nodes catch up, against which AwayMenu can compare the new inventory.
    const StringDoubleDictionary oldItems = player.inventory;
    ChallengeManager::instance->LoadChallenges();
    SetSkillElements();
    // Only now, so that the nodes catch up with the boosters that were still running when the player left.
    UpdateBoosts(SaturateToInt(GetTimeOffline()));
    AwayMenu::instance->Initialize(oldItems);
}

void PlayerManager::UpdateAllInformation() {
    // Skill levels come first because the totals below are counted from them.
    UpdateSkillLevels();
    UpdateCombatStats();
    // Mirrors the inventory count into the field that GetTotalPrestigePearls returns.
    player.prestigePearls = GetItemCount(*ItemDatabase::instance->prestigePearls);
    player.totalLevel = GetTotalLevel();
    player.playerLevel = Formulas::GetPlayerLevel(player.playerXp);
}

bool PlayerManager::IsTester() const {
    return Contains(CloudVariablesManager::instance->cloudVariables.testers, LoginManager::instance->playerMasterId);
}

bool PlayerManager::Guilded() const { return !GuildManager::instance->guild.guildId.empty(); }

void PlayerManager::SetSkillElements() {
    // Refreshed first, so that the nodes do not catch up with an outdated hastening value.
    UpdateTimerReduction();
    // A copy, so that the sort below leaves ObjectManager's own order alone.
    std::vector<ResourceObject*> nodes = ObjectManager::instance->resourceObjects;
    for (ResourceObject* node : nodes) {
        const Item& item = node->GetItem();
        // A temporary node with nothing left must lose its timer before GetSavedTimer runs below.
        if (node->IsTemporary() && GetTemporaryElement(item) <= 0) RemoveItemTimer(item);
        node->elementUnlocked = ResourceElementUnlocked(item.itemId);
        node->autoUnlocked = ItemAutoUnlocked(item);
    }
    // Nodes that make an input catch up before those that use it.
    std::ranges::stable_sort(nodes, {}, [](const ResourceObject* node) { return node->GetItem().weight; });
    // A separate pass, so that all nodes have their unlock flags before the first one catches up.
    for (ResourceObject* node : nodes) node->GetSavedTimer();
}

}  // namespace tarnwick
