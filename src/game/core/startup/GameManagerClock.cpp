/*
 * Tells the time by adding the seconds passed on the device to the last time fetched from the
 * backend. GetTime stores each reply together with the device clock at its arrival; GetUtcNow
 * reads that pair and asks for a new fetch when it has grown old. Initialize makes a fetch part of
 * the start-up and then sets the repeating refresh.
 */
#include <cmath>

#include "backend/TitleData.h"
#include "engine/scene/Runtime.h"
#include "game/core/Platform.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/ui/feedback/Printer.h"

namespace tarnwick {

DateTime GameManager::GetUtcNow() {
    const double sinceCheck = Time::DeviceUtcNow() - timeChecked;
    // `checkingTime` keeps frequent reads from sending a request each while one is under way. A
    // negative age means that the device clock went back.
    if (!checkingTime && (sinceCheck < 0 || sinceCheck > serverTimeUpdate)) ForceTimeRefresh();
    return GetServerTime(sinceCheck).WholeSeconds();
}

DateTime GameManager::Parse(std::string_view text) {
    return DateTime::Parse(text).value_or(DateTime::Min()).WholeSeconds();
}

bool GameManager::DatesInSameWeek(DateTime first, DateTime second) {
    return first.StartOfWeek() == second.StartOfWeek();
}

void GameManager::Initialize() {
    LoadingScreen::instance->SetProgress(80, "Fetching Server Data...");
    GetTime(LoginManager::WithinStartup([] {
                SaveManager::instance->Initialize();
                LoadingScreen::instance->SetProgress(LoadingScreen::kFull, LoadingScreen::kLoadingText);
            }),
            LoginManager::WithinStartup(Errors::OnStartupError));
    // A repeated start-up would otherwise add a second timer beside the first.
    CancelInvoke();
    InvokeRepeating(&GameManager::ForceTimeRefresh, serverTimeUpdate, serverTimeUpdate);
}

DateTime GameManager::GetServerTime(double sinceCheck) const {
    // 90 seconds after a fetch this gives `time` plus 90; after 300 it gives `time` unchanged.
    return std::abs(sinceCheck) <= alteredTimeThreshold ? time.AddSeconds(sinceCheck) : time;
}

// A step that waits for the time always sends its own request, so a refresh under way cannot leave it without a reply.
void GameManager::GetTime(Action onTime, backend::OnError onError) {
    checkingTime = true;
    const auto store = [this, onTime](const backend::GetTimeResult& result) {
        Printer::Print("Successfully got server time.");
        time = result.Time;
        timeChecked = Time::DeviceUtcNow();
        checkingTime = false;
        // Runs last, so that a step which reads the clock already gets the new time.
        if (onTime) onTime();
    };
    const auto giveUp = [this, onError](const backend::Error& error) {
        checkingTime = false;
        if (onError) onError(error);
    };
    Backend().Send(backend::GetTimeRequest{}, Bind(store), Bind(giveUp));
}

void GameManager::ForceTimeRefresh() {
    if (Backend().IsLoggedIn()) GetTime();
}

}  // namespace tarnwick
