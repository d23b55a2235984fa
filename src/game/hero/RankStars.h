#pragma once

#include "engine/scene/Component.h"

namespace tarnwick {

// A row of as many stars as a pet, an enchant or a mission has ranks.
class RankStars : public Component {
public:
    void SetRank(int rank);
};

}  // namespace tarnwick
