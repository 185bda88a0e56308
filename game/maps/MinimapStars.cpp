/*
 * Passes a star count on to the RewardsStars it refers to.
 */
#include "game/maps/MinimapStars.h"

#include "game/rewards/RewardsStars.h"

namespace gw {

void MinimapStars::SetStars(int32_t count) {
    if (RewardsStars* s = markerStars.get()) s->ShowStars(count);
}

}  // namespace gw
