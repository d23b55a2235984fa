#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// The window around the day's challenges.
class ChallengesMenu : public Component, public Single<ChallengesMenu> {
public:
    void Open();
    void Close(bool sound);

private:
    void Awake() override;
    static void ShowInfo();
};

}  // namespace tarnwick
