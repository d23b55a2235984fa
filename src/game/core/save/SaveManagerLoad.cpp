#include <optional>
#include <utility>

#include "engine/scene/Runtime.h"
#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/LocalSettingsManager.h"
#include "game/core/save/MaintenanceManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/social/guild/GuildManager.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/prompts/InformationPrompt.h"

namespace tarnwick {
namespace {

Player NewRecord() {
    Player record;
    record.maintenanceLevel = MaintenanceManager::kMaintenanceLevel;
    return record;
}

// Older versions stamped the identifier itself.
bool IsThisDevice(const std::string& deviceId) {
    const device::Identity& identity = ThisDevice().identity;
    return deviceId == identity.Fingerprint() || deviceId == identity.UniqueIdentifier();
}

bool IsPlayedElsewhere(const Player& record) {
    const double sinceSave = GameManager::instance->GetUtcNow() - GameManager::Parse(record.saveTime);
    return record.online && sinceSave < SaveManager::inactiveTime && !IsThisDevice(record.deviceId);
}

void QuitOverUnreadableSave() {
    Errors::ShowAndQuit("Your save could not be read. It has been left untouched. Please contact support.");
}

}  // namespace

void SaveManager::Initialize() {
    GuildManager::instance->Initialize();
    GetPlayerSave();
}

void SaveManager::ReadSaveAgain() {
    BeginLoading();
    GetPlayerSave();
}

void SaveManager::GetPlayerSave() {
    Backend().Send(backend::GetUserDataRequest{LoginManager::instance->playerMasterId},
                   LoginManager::WithinStartup(Bind(&SaveManager::Load)),
                   LoginManager::WithinStartup(Errors::OnStartupError));
}

void SaveManager::Load(const backend::GetUserDataResult& stored) {
    const std::string* document = stored.Find(backend::kSaveDataKey);
    // No other device has saved since, so the live record is that one with whatever could not be uploaded. That holds
    // too for a record that was never uploaded, as during the introduction, while the backend still holds none.
    const bool sameAccount = loadedAccount == LoginManager::instance->playerMasterId;
    const bool unchanged = document ? *document == storedDocument : !storedDocument;
    if (initialized && sameAccount && unchanged) return BeginPlay();
    // The screens still show another account's hero, so this one starts on a fresh scene, as after a logout.
    if (initialized && !sameAccount) {
        LocalSettingsManager::SavePrefs();
        return Application::ReloadScene();
    }

    storedDocument.reset();
    std::optional<Player> record = document ? ReadOwnPlayer(*document) : NewRecord();
    if (!record) return RefuseUnreadableSave(stored);

    PlayerManager& players = *PlayerManager::instance;
    if (!players.SetPlayer(std::move(*record))) {
        return Errors::ShowAndQuit("Your account was last saved on a newer app version. Please update your app.");
    }
    if (!players.viewingAd && IsPlayedElsewhere(players.player)) {
        InformationPrompt::instance->ShowMessage(
            "Account has not logged out from previous session. Please wait a moment and try again.",
            Bind(&SaveManager::GetPlayerSave), "Retry", false);
        return;
    }
    if (document) storedDocument = *document;
    BeginPlay();
}

void SaveManager::BeginPlay() {
    Player& player = PlayerManager::instance->player;
    loadedAccount = LoginManager::instance->playerMasterId;
    GetBackup();
    player.online = true;
    // The backup goes out before any save has stamped the record, and an older one holds the guest's login here.
    player.deviceId = ThisDevice().identity.Fingerprint();
    PlayerManager::instance->StartPlayer();
    LoginManager::instance->AlignRecordWithAccount();
    LoadingScreen::instance->SetProgress(LoadingScreen::kHideSoon, LoadingScreen::kLoadingText);
    StartTimers();
    // The record has caught up with the time away, so it stands for now, also when it is new or cannot be uploaded yet.
    player.saveTime = GameManager::instance->GetUtcNow().ToString();
    // The currency poll uploads without a stamp. Under its old save time, a record whose nodes and boosters have just
    // caught up would be given the same time away again by the next start.
    if (player.timers.Count() == 0 && player.boosts.Count() == 0) return;
    InitiateDataSave(true, false);
}

// The load never ends on this path, so nothing but a restore that the player asks for can replace the document.
void SaveManager::RefuseUnreadableSave(const backend::GetUserDataResult& stored) {
    if (!OfferRestore(stored, QuitOverUnreadableSave)) QuitOverUnreadableSave();
}

void SaveManager::GetBackup() {
    Backend().Send(backend::GetUserDataRequest{LoginManager::instance->playerMasterId}, Bind(&SaveManager::CheckBackup),
                   Bind(Errors::OnSharedError));
}

// A record that has not finished the introduction is worth less than any backup, and never replaces one.
void SaveManager::CheckBackup(const backend::GetUserDataResult& stored) {
    if (PlayerManager::instance->player.introductionFinished) {
        Backup();
    } else if (!restoreRefused) {
        OfferRestore(stored, [this] { restoreRefused = true; });
    }
}

// False when there is no backup worth restoring.
bool SaveManager::OfferRestore(const backend::GetUserDataResult& stored, Action onRefusal) {
    const std::string* document = stored.Find(backend::kBackupKey);
    const std::optional<Player> backup = document ? ReadOwnPlayer(*document) : std::nullopt;
    if (!backup || !backup->introductionFinished) return false;
    // A later read of the save, while the question is on show, asks nothing more; its own refusal answers "No", as
    // the read stands for what the backend holds now.
    const bool asked = restoreRefusal.has_value();
    restoreRefusal = std::move(onRefusal);
    if (asked) return true;

    ConfirmationPrompt::instance->ShowDecision(
        "You have a save backed up. Would you like to restore it? \n\nWARNING: If you refuse to restore you will lose "
        "all previous progress. \n\nBackup date: " +
            backup->backupTime,
        Bind([this, document = *document] {
            restoreRefusal.reset();
            RestoreBackup(document);
        }),
        Bind([this] {
            if (const std::optional<Action> onRefusal = std::exchange(restoreRefusal, std::nullopt)) (*onRefusal)();
        }));
    return true;
}

void SaveManager::Backup() {
    if (!CanUpload()) return;
    Player& player = PlayerManager::instance->player;
    player.backupTime = GameManager::instance->GetUtcNow().ToString();
    Upload(
        backend::kBackupKey, WritePlayer(player), [] {}, Errors::OnSharedError);
}

// A restore that fails leads back to this offer: playing on would end with the backup overwritten.
void SaveManager::RestoreBackup(const std::string& document) {
    BeginLoading();
    LoadingScreen::instance->SetProgress(LoadingScreen::kFull, LoadingScreen::kLoadingText);
    Upload(backend::kSaveDataKey, document, Application::ReloadScene, Errors::OnStartupError);
}

}  // namespace tarnwick
