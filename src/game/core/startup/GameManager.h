#pragma once

#include <string_view>

#include "backend/CloudScript.h"
#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// The game's clock, which is the backend's and not the device's, its caps, and what happens when the player leaves.
class GameManager : public Component, public Single<GameManager> {
public:
    GameManager();

    // The clock (GameManagerClock.cpp)
    // Now, in whole seconds; the minimum date until the backend has answered once.
    DateTime GetUtcNow();
    // A stored date; the minimum date when it cannot be read.
    static DateTime Parse(std::string_view text);
    // Weeks run from Sunday to Saturday.
    static bool DatesInSameWeek(DateTime first, DateTime second);

    // The start-up step that fetches the time, and goes on to load the record.
    void Initialize();

    // Seconds between two fetches of the time, and the largest age of a fetch that a read of the clock accepts.
    static constexpr double serverTimeUpdate = 60;
    // A device clock farther than this from the last fetch has been moved, or has slept, and is not believed.
    static constexpr double alteredTimeThreshold = 120;

    const backend::CloudScriptRevisionOption cloudScriptRevision = backend::CloudScriptRevisionOption::Live;
    const double maxSkillLevel;
    const double maxSkillExperience;
    const double maxToolLevel;
    const double maxPrestigePearls;
    const double maxPlayerLevel;
    // On the device's clock.
    DateTime pauseTime;

private:
    // Leaving and coming back (GameManager.cpp)
    void Update() override;
    void HandleBackKey();
    void OnApplicationPause(bool nowPaused) override;
    void OnApplicationQuit() override;
    void Pause();
    void Resume();
    void ContinuePlay();
    void OnResumeFailed(const backend::Error& error);

    // The clock
    DateTime GetServerTime(double sinceCheck) const;
    void GetTime(Action onTime = {}, std::function<void(const backend::Error&)> onError = {});
    void ForceTimeRefresh();

    bool paused = false;
    DateTime time;
    // The device's clock at the moment `time` arrived.
    DateTime timeChecked;
    bool checkingTime = false;
};

}  // namespace tarnwick
