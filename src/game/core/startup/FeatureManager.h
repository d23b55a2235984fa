#pragma once

#include "device/Services.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// What the game asks of the app store: updates and a review.
class FeatureManager : public Component, public Single<FeatureManager> {
public:
    // The start-up goes on from here unless an update is `required`.
    void StartCheckForUpdate(bool required);
    void PromptForReview();

private:
    void Update() override;
    void OnUpdateInfo(device::UpdateAvailability availability, bool required);
    void RequestReview();
    static void RewardReview(bool reviewed);

    bool reviewRequestDone = false;
};

}  // namespace tarnwick
