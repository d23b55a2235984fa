#pragma once

#include "backend/TitleData.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// Keeps the remote values fresh, and stops a game that they do not allow: during maintenance, or on too old a build.
class AppVersionManager : public Component, public Single<AppVersionManager> {
public:
    // The start-up step that reads the values, and goes on to the clock.
    void Initialize();
    static void RefuseOldBuild();

    // Seconds between two reads of the remote values.
    static constexpr double fetchTitleDataTime = 60;

private:
    void FetchTitleData();
    void OnFirstTitleData(const backend::GetTitleDataResult& result);
    // False when the game is offline.
    static bool TakeTitleData(const backend::GetTitleDataResult& result);
    static void CheckForUpdate();
};

}  // namespace tarnwick
