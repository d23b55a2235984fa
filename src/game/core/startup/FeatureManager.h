#pragma once

#include "device/Services.h"
#include "engine/scene/Component.h"

namespace tarnwick {

// What the game asks of the app store: updates and a review.
class FeatureManager : public Component, public Single<FeatureManager> {
public:
    // The start-up goes on from here unless the update is required, and so must be `immediate`.
    void StartCheckForUpdate(bool immediate);
    void PromptForReview();

private:
    void Update() override;
    void OnUpdateInfo(device::UpdateAvailability availability, bool immediate);
    void RequestReview();
    static void RewardReview(bool reviewed);

    bool reviewRequestDone = false;
};

}  // namespace tarnwick
