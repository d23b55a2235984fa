/*
 * Shows the first `rank` stars of the row and hides the others.
 */
#include "game/hero/RankStars.h"

namespace tarnwick {

REGISTER_COMPONENT(RankStars);

void RankStars::SetRank(int rank) {
    for (int star = 0; star < object.ChildCount(); ++star) object.Child(star).SetActive(star < rank);
}

}  // namespace tarnwick
