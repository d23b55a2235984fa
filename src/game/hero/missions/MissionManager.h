#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tarnwick {

class MissionObject;
struct Item;
struct Mission;
struct Pet;

// The rules of pet missions: who can go, and what sending, refreshing, rushing and claiming do. Callers pay the prices.
class MissionManager : public Component, public Single<MissionManager> {
public:
    using Team = std::vector<const Pet*>;

    // From assets/content/Missions.toml.
    struct RewardPools {
        std::vector<const Item*> mainMissionRewards;
        std::vector<const Item*> secondaryMissionRewards;
        // The most kinds of reward in one mission.
        int possibleMissionRewardSlots = 0;
    };

    // Pets
    // Those that are owned, and neither away nor summoned; the commonest first.
    static Team GetFreePets();
    static Team GetPetsOn(const Mission& mission);
    // The strongest free pets, until success is certain or the slots are full.
    static Team ChooseTeam(const Mission& mission);
    static int GetScore(const Team& team);
    // Null for a pet that is at home.
    static const Mission* GetMissionPetIsOn(const Pet& pet);

    // One mission
    static void StartMission(MissionObject& card, const Team& team);
    static void RefreshMission(MissionObject& card);
    static void RushMission(MissionObject& card);
    // Rolls each for success, and grants and shows what they won.
    static void HandleRewards(const std::vector<Mission>& missions);

    // All of them
    static void SendAllMissions();
    static void ClaimAllMissions();

    const RewardPools pools = ReadPools();

private:
    static RewardPools ReadPools();
};

}  // namespace tarnwick
