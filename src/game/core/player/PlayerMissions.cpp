/*
 * Keeps pet missions in the player record as three parallel lists indexed by slot: a row of texts,
 * the pets sent and the rewards. AddMission and RemoveMission pad the lists and change all three
 * together, so that a slot never mixes two missions. Reading goes through ReadMission, which
 * yields either a whole mission or nothing.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/core/content/Pet.h"
#include "game/core/player/PlayerManager.h"
#include "game/core/startup/GameManager.h"
#include "game/hero/missions/Mission.h"

namespace tarnwick {
namespace {

using State = Mission::MissionState;

// A row holds these numbers, then the start time, then the state.
constexpr int Mission::*kRowNumbers[] = {
    &Mission::missionId,     &Mission::missionRank,          &Mission::missionSlots,
    &Mission::missionLength, &Mission::missionRequiredScore, &Mission::missionCurrentScore};
// The six numbers fill columns 0 to 5, so the start time is column 6, the state column 7, and a
// full row has 8 texts.
constexpr size_t kStartColumn = std::size(kRowNumbers);
constexpr size_t kStateColumn = kStartColumn + 1;

StringList WriteRow(const Mission& mission) {
    StringList row;
    for (const auto number : kRowNumbers) row.list.push_back(NumberText(mission.*number));
    row.list.push_back(mission.missionStartTime);
    row.list.push_back(NumberText(static_cast<int>(mission.missionState)));
    return row;
}

std::optional<Mission> ReadMission(const Player& player, int slot) {
    // A negative slot becomes a huge index here and fails the bounds check with the rest.
    const size_t index = slot;
    if (index >= std::min({player.missions.size(), player.missionPets.size(), player.missionRewards.size()})) return {};
    const std::vector<std::string>& row = player.missions[index].list;
    // Refuses the empty row of a cleared slot as well as one cut short.
    if (row.size() <= kStateColumn) return {};

    Mission mission;
    // The row's place is its id, whatever its first column says.
    mission.missionId = slot;
    for (size_t column = 1; column < kStartColumn; ++column) {
        const std::optional<int> number = ParseCount(row[column]);
        if (!number) return {};
        mission.*kRowNumbers[column] = *number;
    }
    // Unreadable text becomes -1 and fails the same range check as a negative number, before the
    // cast to the enum.
    const int state = ParseInt(row[kStateColumn]).value_or(-1);
    if (state < 0 || state > static_cast<int>(State::Finished)) return {};
    mission.missionState = static_cast<State>(state);
    mission.missionStartTime = row[kStartColumn];
    mission.missionPets = player.missionPets[index].list;
    mission.missionRewards = player.missionRewards[index];
    return mission;
}

bool StartsInTheFuture(const Mission& mission) {
    return mission.missionState == State::Waiting &&
           GameManager::Parse(mission.missionStartTime) > GameManager::instance->GetUtcNow();
}

template <class List>
void PadToEverySlot(List& list) {
    // Only grows: a longer list keeps its extra rows.
    if (std::ssize(list) < Mission::kMaxMissions) list.resize(Mission::kMaxMissions);
}

}  // namespace

void PlayerManager::ValidateMissionLists() {
    PadToEverySlot(player.missions);
    PadToEverySlot(player.missionPets);
    PadToEverySlot(player.missionRewards);
}

void PlayerManager::AddMission(const Mission& mission) {
    ValidateMissionLists();
    // The mission's id is its slot. One outside the padded lists makes at() throw before anything
    // is written.
    player.missions.at(mission.missionId) = WriteRow(mission);
    player.missionPets.at(mission.missionId).list = mission.missionPets;
    player.missionRewards.at(mission.missionId) = mission.missionRewards;
}

Mission PlayerManager::GetMission(int slot) {
    const std::optional<Mission> stored = ReadMission(player, slot);
    // Clearing a broken row also drops its pets, which PetOnMission would otherwise still count as
    // sent. A row that starts in the future stays stored.
    if (!stored) RemoveMission(slot);
    return stored && !StartsInTheFuture(*stored) ? *stored : Mission(slot);
}

void PlayerManager::RemoveMission(int slot) {
    ValidateMissionLists();
    // Emptied rather than erased, because erasing would shift later missions into other slots.
    player.missions.at(slot) = {};
    player.missionPets.at(slot) = {};
    player.missionRewards.at(slot).Clear();
}

bool PlayerManager::PetOnMission(const Pet& pet) const {
    // Ignores the mission's state: a pet stays taken until its slot is cleared or overwritten.
    return std::ranges::any_of(player.missionPets,
                               [&](const StringList& sent) { return Contains(sent.list, pet.petId); });
}

double PlayerManager::GetSoonestMissionCompletion() const {
    double soonest = -1;
    for (int slot = 0; slot < Mission::kMaxMissions; ++slot) {
        const std::optional<Mission> mission = ReadMission(player, slot);
        if (!mission || mission->missionState != State::Waiting) continue;
        const double left = mission->GetTimeSpan();
        // A negative `soonest` means none found yet. Times left of 300, -5 and 120 give 120.
        if (left > 0 && (soonest < 0 || left < soonest)) soonest = left;
    }
    return soonest;
}

}  // namespace tarnwick
