#include "game/core/save/SaveManager.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/LocalSettingsManager.h"
#include "game/core/save/NotificationManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/core/startup/GameManager.h"
#include "game/ui/prompts/ConfirmationPrompt.h"

namespace tarnwick {
namespace {

// A repeating call needs an interval above zero, whatever the remote values say.
double SaveInterval() { return std::max(1, CloudVariablesManager::instance->cloudVariables.playerDataSaveTime); }

}  // namespace

REGISTER_COMPONENT(SaveManager);

void SaveManager::InitiateDataSave(bool forceSave, bool quit) {
    if (!StandsForNow()) return;

    Player& player = PlayerManager::instance->player;
    const DateTime now = GameManager::instance->GetUtcNow();
    const DateTime lastSave = GameManager::Parse(player.saveTime);
    // Also in the introduction, which is not uploaded: the next start pays for the time since, and no more.
    player.saveTime = now.ToString();
    player.deviceId = ThisDevice().identity.Fingerprint();
    if (!player.introductionFinished) return;
    LocalSettingsManager::SavePrefs();
    NotificationManager::SendNotifications();
    if (forceSave || now - lastSave >= SaveInterval()) SaveUser(quit);
}

bool SaveManager::CanUpload() const { return StandsForNow() && PlayerManager::instance->player.introductionFinished; }

void SaveManager::SaveAndQuit() {
    if (!CanUpload()) return Application::Quit();
    InitiateDataSave(true, true);
}

void SaveManager::StartTimers() {
    initialized = true;
    loading = false;
    CancelInvoke();
    InvokeRepeating([this] { InitiateDataSave(true, false); }, SaveInterval(), SaveInterval());
    InvokeRepeating(&SaveManager::GetNews, 0, newsRefreshTime);
    InvokeRepeating(&SaveManager::GetInventory, 0, inventoryRefreshTime);
}

void SaveManager::SaveUser(bool quit) {
    const std::string document = WritePlayer(PlayerManager::instance->player);
    const auto onStored = [this, quit, document] {
        storedDocument = document;
        failedAttempts = 0;
        if (quit) Application::Quit();
    };
    // The player is waiting to quit, so a lost connection is put to them instead of being counted in silence.
    const auto onFailed = [this, quit](const backend::Error& error) {
        if (!quit || error.code != backend::ErrorCode::ServiceUnavailable) return Errors::OnSharedError(error);
        ConfirmationPrompt::instance->ShowDecision(
            "Your progress could not be saved. Would you like to try again?\n\nIf you quit without saving, your "
            "progress since the last save will be lost.",
            Bind(&SaveManager::SaveAndQuit), Action([] { Application::Quit(); }));
    };
    Upload(backend::kSaveDataKey, document, onStored, onFailed);
}

// Public, because guilds and the leaderboards show other players' records.
void SaveManager::Upload(const char* key, std::string document, Action onStored, backend::OnError onError) {
    const backend::UpdateUserDataRequest request{{{key, std::move(document)}}, backend::kPublicPermission};
    Backend().Send(request, Bind([onStored](const backend::EmptyResult&) { onStored(); }), Bind(onError));
}

}  // namespace tarnwick
