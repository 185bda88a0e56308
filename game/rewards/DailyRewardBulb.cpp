/*
 * Stores the lamp's state and shows the matching look while hiding the other.
 */
#include "game/rewards/DailyRewardBulb.h"

#include "engine/scene/GameObject.h"
namespace gw {

void DailyRewardBulb::SetLigthState(bool on) {
    on_ = on;
    if (GameObject* g = stateOn.get()) g->SetActive(on);
    if (GameObject* g = stateOff.get()) g->SetActive(!on);
}

}  // namespace gw
