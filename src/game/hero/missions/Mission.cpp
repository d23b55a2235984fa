#include "game/hero/missions/Mission.h"

#include "base/Random.h"
#include "game/core/startup/GameManager.h"

namespace tarnwick {
namespace {

constexpr int kMaxRank = 5;
constexpr int kMaxPets = 5;
constexpr int kMaxHours = 5;
constexpr int kMinutesPerHour = 60;

}  // namespace

Mission::Mission(int id)
    : missionId(id),
      missionRank(Random::Range(1, kMaxRank + 1)),
      missionSlots(Random::Range(1, kMaxPets + 1)),
      missionLength(kMinutesPerHour * Random::Range(1, kMaxHours + 1)),
      missionRequiredScore(2 * missionRank * missionSlots) {}

double Mission::GetTimeSpan() const {
    if (missionStartTime.empty()) return 0;
    const DateTime end = GameManager::Parse(missionStartTime).AddSeconds(missionLength * DateTime::kSecondsPerMinute);
    return end - GameManager::instance->GetUtcNow();
}

}  // namespace tarnwick
