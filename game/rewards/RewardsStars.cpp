/*
 * Shows the first count places as earned; zero or less earns none, and a count beyond the row
 * earns them all.
 */
#include "game/rewards/RewardsStars.h"

#include "engine/scene/GameObject.h"

namespace gw {

void RewardsStars::ShowStars(int count) {
    for (size_t i = 0; i < stars.size(); ++i) {
        const bool on = static_cast<int>(i) < count;
        if (GameObject* a = stars[i].active.get()) a->SetActive(on);
        if (GameObject* n = stars[i].inactive.get()) n->SetActive(!on);
    }
    gameObject().SetActive(true);
}

}  // namespace gw
