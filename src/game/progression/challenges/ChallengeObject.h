#pragma once

#include <optional>

#include "base/Changed.h"
#include "engine/widgets/Widgets.h"
#include "game/progression/challenges/Challenge.h"

namespace tarnwick {

// One row of the challenges window. It holds the row's challenge, keeps the record's copy in step, and pays the claim.
class ChallengeObject : public Component {
public:
    void GenerateNewChallenge(Challenge::ChallengeType challengeType);
    // From the record; SetChallenge draws a new one when the record has none.
    void LoadChallenge();
    void SetChallenge();
    void AddProgress(int amount);
    bool CanClaim() const { return challenge && challenge->CanClaim(); }
    // Announces a complete challenge, once in a run.
    void Notify();

    const bool mainChallenge = Setting("mainChallenge", false);
    // Nothing until a record has been loaded.
    std::optional<Challenge> challenge;

private:
    void Awake() override { claimButton.OnClick(this, &ChallengeObject::ClaimRewardCheck); }
    void UpdateView() override;
    void UpdateProgress();
    void ShowSubject();
    bool IsDonation() const { return challenge->challengeType == Challenge::ChallengeType::DONATION; }

    void ClaimRewardCheck();
    void ClaimReward();
    void PayMainReward();
    void PayRegularReward();
    // `line` counts the floating texts down from the button.
    void Pay(const Item& item, int count, int line);

    const int challengeId = Setting("challengeId", 0);
    Image& subjectImage = Widget<Image>("subjectImage");
    Text& titleText = Widget<Text>("titleText");
    Slider& progressBar = Widget<Slider>();
    Text& descText = Widget<Text>("descText");
    Text& rewardText = Widget<Text>("rewardText");
    Image& rewardImage = Widget<Image>("rewardImage");
    Button& claimButton = Widget<Button>("claimButton");

    bool notified = false;
    Changed<int, bool> shown;
};

}  // namespace tarnwick
