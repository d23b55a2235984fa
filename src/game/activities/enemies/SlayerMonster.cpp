#include "base/Numbers.h"
#include "game/activities/enemies/Enemy.h"

namespace tarnwick {

// A monster of an endless stage, which grows by a tenth of its base stats with each level.
class SlayerMonster : public Enemy {
public:
    void SetStats(int multiplier) override {
        const int levels = multiplier - 1;
        maxHp = currentHp = maxHp + GetAddHp() * levels;
        attack = SaturatingAdd(attack, SaturatingMultiply(levels, GetAddAttack()));
        accuracy = SaturatingAdd(accuracy, SaturatingMultiply(levels, GetAddAccuracy()));
        xp += GetAddXp() * levels;
    }

private:
    static constexpr int kLevelsToDouble = 10;

    double GetAddHp() const { return GetMaxHp() / kLevelsToDouble; }
    double GetAddXp() const { return GetXp() / kLevelsToDouble; }
    int GetAddAttack() const { return GetAttack() / kLevelsToDouble; }
    int GetAddAccuracy() const { return GetAccuracy() / kLevelsToDouble; }
};

REGISTER_COMPONENT(SlayerMonster);

}  // namespace tarnwick
