/*
 * Fills the icon and amount through the base class, then switches on the objects of the given
 * state and switches off those of the other two.
 */
#include "game/rewards/DailyRewardItem.h"

#include "engine/scene/GameObject.h"
namespace gw {

void DailyRewardItem::Init(ItemState s, const std::string& iconName, int32_t count) {
    ParamInterfaceCostLine::Init(iconName, count);
    SetState(s);
}

void DailyRewardItem::SetState(ItemState s) {
    state_ = s;
    if (GameObject* g = stateRecieved.get()) g->SetActive(s == STATE_RECIEVED);
    for (const auto& r : stateCurrent)
        if (GameObject* g = r.get()) g->SetActive(s == STATE_CURRENT);
    if (GameObject* g = stateFuture.get()) g->SetActive(s == STATE_FUTURE);
}

}  // namespace gw
