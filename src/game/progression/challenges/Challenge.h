#pragma once

#include <string>

namespace tarnwick {

struct Item;

// One of the day's challenges and how far the player has come with it.
struct Challenge {
    // The numbers are stored in the record.
    enum class ChallengeType {
        MAIN,
        COLLECTION,
        DONATION,
        KILL_MONSTERS,
        Kill_BOSSES,
        COMPLETE_MISSIONS,
        PRESTIGE,
        USE_GUILD_ENERGY
    };

    // A new one of that type, with its item and its amount drawn at random.
    static Challenge Draw(int id, ChallengeType type);

    std::string GetTitle() const;
    bool CanClaim() const { return !claimed && currentProgress >= requiredProgress; }

    std::string challengeId;
    ChallengeType challengeType = ChallengeType::MAIN;
    const Item* challengeItem = nullptr;
    int currentProgress = 0;
    int requiredProgress = 0;
    bool claimed = false;
};

}  // namespace tarnwick
