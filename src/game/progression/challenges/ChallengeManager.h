#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progression/challenges/Challenge.h"

namespace tarnwick {

class ChallengeObject;

// Draws the day's challenges, counts play towards them and announces those that are complete.
class ChallengeManager : public Component, public Single<ChallengeManager> {
public:
    using ChallengeType = Challenge::ChallengeType;

    ChallengeManager();

    // For a new day.
    void GenerateNewChallenges();
    // Takes what the record has, so that what is gained while the game catches up counts.
    void LoadChallenges();
    // The same, and draws a challenge for each row that has none.
    void SetChallenges();

    void RewardProgress(ChallengeType challengeType, int progressAmount);
    // Only for challenges that ask for that item.
    void RewardProgress(ChallengeType challengeType, const std::string& challengeItemId, int progressAmount);

    const Item& GetMainReward() const;
    // One is complete and not yet claimed.
    bool HasChallengesCompleted() const;

    int mainRewardCount = 0;
    const Item* regularReward = nullptr;
    int regularRewardCount = 0;

private:
    void Update() override;

    // The main challenge comes first.
    const std::vector<ChallengeObject*> challengeObjects;
    std::vector<const Item*> mainRewards;
};

}  // namespace tarnwick
