#include "game/core/startup/GameManager.h"

#include "engine/scene/Runtime.h"
#include "game/core/AppSettings.h"
#include "game/core/account/Errors.h"
#include "game/core/account/LoginManager.h"
#include "game/core/content/GameSettings.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/save/SaveManager.h"
#include "game/core/startup/LoadingScreen.h"
#include "game/ui/prompts/ConfirmationPrompt.h"
#include "game/ui/windows/ModalLayer.h"

namespace tarnwick {
namespace {

constexpr int kBatterySaverFrameRate = 30;

}  // namespace

REGISTER_COMPONENT(GameManager);

GameManager::GameManager()
    : maxSkillLevel(GameSettings::Get().maxSkillLevel),
      maxSkillExperience(Formulas::GetXpRequiredForSkillLevel(maxSkillLevel)),
      maxToolLevel(GameSettings::Get().maxToolLevel),
      maxPrestigePearls(GameSettings::Get().maxPrestigePearls),
      maxPlayerLevel(GameSettings::Get().maxPlayerLevel) {}

void GameManager::Update() {
    if (Input::BackPressed()) HandleBackKey();
    Application::SetTargetFrameRate(AppSettings::batterySaverEnabled ? kBatterySaverFrameRate : Screen::RefreshRate());
}

// As on a phone, the back key closes the dialog on top first; only on the game itself does it ask to quit. A question
// that must be answered keeps it, and so does the quit question itself.
void GameManager::HandleBackKey() {
    ModalLayer* top = ModalLayer::Topmost();
    if (top && top->Close()) return;
    if (ConfirmationPrompt::instance->IsOpen()) return;
    ConfirmationPrompt::instance->ShowDecision("Are you sure you want to quit the game?",
                                               Bind([] { SaveManager::instance->SaveAndQuit(); }));
}

void GameManager::OnApplicationPause(bool nowPaused) {
    // After the machine has slept there was no pause. Another device may have played since, so nothing is saved now.
    if (!nowPaused && !paused) SaveManager::instance->away = true;
    paused = nowPaused;
    paused ? Pause() : Resume();
}

void GameManager::OnApplicationQuit() { SaveManager::instance->InitiateDataSave(true, false); }

void GameManager::Pause() {
    PlayerManager& players = *PlayerManager::instance;
    pauseTime = Time::DeviceUtcNow();
    if (!players.viewingAd) players.player.online = false;
    SaveManager::instance->InitiateDataSave(true, false);
    SaveManager::instance->away = true;
    Time::SetScale(0);
}

void GameManager::Resume() {
    const bool backFromOffer = std::exchange(PlayerManager::instance->viewingAd, false);
    if (backFromOffer) Time::SetScale(1);
    // A start-up that is under way starts the player itself, and its overlay must stay until then.
    if (backFromOffer || SaveManager::instance->IsLoading()) {
        SaveManager::instance->away = false;
        ForceTimeRefresh();
        return;
    }
    // The retry that an earlier return offered, after a later one has settled the time away: the overlay would stay.
    if (!SaveManager::instance->away) return;
    LoadingScreen::instance->SetProgress(LoadingScreen::kFull, LoadingScreen::kLoadingText, true);
    GetTime([this] { ContinuePlay(); }, [this](const backend::Error& error) { OnResumeFailed(error); });
}

void GameManager::ContinuePlay() {
    SaveManager& saves = *SaveManager::instance;
    // Quick switches between apps leave several replies on their way, and the time away must count once.
    if (paused || !std::exchange(saves.away, false) || saves.IsLoading()) return;

    Player& player = PlayerManager::instance->player;
    // The load starts the player then. Starting it here too would report gains of a record that may be replaced.
    if (GetUtcNow() - Parse(player.saveTime) > SaveManager::inactiveTime) {
        if (player.introductionFinished) return LoginManager::instance->Initialize();
        // Nothing of the introduction has been uploaded, so no other device has played on it, but one may have stored
        // a record of this account since, over which the introduction's end would upload. A login that the backend
        // has forgotten meanwhile is renewed when it refuses the read.
        return saves.ReadSaveAgain();
    }

    PlayerManager::instance->StartPlayer();
    // The time away is settled now. A new login before the next save would otherwise count it again.
    player.saveTime = GetUtcNow().ToString();
    player.online = true;
    LoadingScreen::instance->SetProgress(LoadingScreen::kHideNow, LoadingScreen::kLoadingText);
}

void GameManager::OnResumeFailed(const backend::Error& error) {
    if (error.code != backend::ErrorCode::NotAuthenticated) return Errors::OfferRetry(Bind(&GameManager::Resume));
    SaveManager::instance->away = paused;
    Errors::OnSharedError(error);
}

}  // namespace tarnwick
