/*
 * Reads the remote values at start-up, then again at a fixed interval. The first read decides
 * whether the start goes on: an offline game or too low a build number ends it. Later reads
 * refresh the values and can still stop a running game for maintenance, but do not compare the
 * build again.
 */
#include "game/core/startup/AppVersionManager.h"

#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/startup/CloudVariablesManager.h"
#include "game/core/startup/FeatureManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {
namespace {

void ReplaceCloudVariables(const std::string& text) {
    try {
        // Parsing comes before the assignment, so a text that cannot be read leaves the values in
        // force untouched.
        CloudVariablesManager::instance->cloudVariables = FromJson<CloudVariables>(text);
    } catch (const JsonError& error) {
        Printer::Error(std::string("The remote values cannot be read: ") + error.what());
    }
}

}  // namespace

REGISTER_COMPONENT(AppVersionManager);

void AppVersionManager::Initialize() {
    LoadingScreen::instance->SetProgress(60, "Fetching Game Data...");
    Backend().Send(backend::GetTitleDataRequest{},
                   LoginManager::WithinStartup(Bind(&AppVersionManager::OnFirstTitleData)),
                   LoginManager::WithinStartup(Errors::OnStartupError));
}

void AppVersionManager::RefuseOldBuild() {
    Errors::ShowAndQuit("An update is required before you can play. Please update the app and try again.");
}

void AppVersionManager::FetchTitleData() {
    Backend().Send(backend::GetTitleDataRequest{}, Bind(TakeTitleData), Bind(Errors::OnSharedError));
}

void AppVersionManager::OnFirstTitleData(const backend::GetTitleDataResult& result) {
    // When the game is offline, neither the build check nor the poll is started.
    if (!TakeTitleData(result)) return;
    CheckForUpdate();
    // Drops the poll of an earlier start, so that a second Initialize does not leave two running.
    CancelInvoke();
    InvokeRepeating(&AppVersionManager::FetchTitleData, fetchTitleDataTime, fetchTitleDataTime);
}

bool AppVersionManager::TakeTitleData(const backend::GetTitleDataResult& result) {
    if (const auto entry = result.Data.find(backend::kCloudVariablesKey); entry != result.Data.end()) {
        ReplaceCloudVariables(entry->second);
    }
    // Checked even if the entry was missing or unreadable, against the values still in force.
    if (CloudVariablesManager::instance->cloudVariables.appOnline) return true;
    Errors::ShowAndQuit(
        "Tarnwick is currently undergoing maintenance. Please try back later. Sorry for the inconvenience.");
    return false;
}

void AppVersionManager::CheckForUpdate() {
    // Build 41 with appVersion 42 must update; build 42 may play.
    const bool required = kBuildNumber < CloudVariablesManager::instance->cloudVariables.appVersion;
    // Off the iPhone, FeatureManager is handed the verdict, and this method neither refuses the
    // build nor starts GameManager itself.
    if (ThisDevice().platform != device::Platform::IPhone)
        return FeatureManager::instance->StartCheckForUpdate(required);
    required ? RefuseOldBuild() : GameManager::instance->Initialize();
}

}  // namespace tarnwick
