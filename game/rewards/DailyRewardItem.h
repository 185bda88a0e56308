#pragma once
// DailyRewardItem: one row of the daily reward window: the reward's icon and amount, and
// which of three looks it wears: taken already, today's, or still ahead.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/economy/ParamInterfaceCostLine.h"

namespace gw {

class DailyRewardItem : public ParamInterfaceCostLine {
public:
    enum ItemState : int32_t { STATE_RECIEVED = 0, STATE_CURRENT = 1, STATE_FUTURE = 2 };

    Ref<GameObject> stateRecieved;              // may be null
    std::vector<Ref<GameObject>> stateCurrent;
    Ref<GameObject> stateFuture;                // may be null
    Action onMarkAnimation;                     // the row's "taken" mark plays (content)

    void Init(ItemState state, const std::string& iconName, int32_t count);
    void SetState(ItemState state);
    void PlayMarkAnimation() { onMarkAnimation.Raise(); }
    ItemState state() const { return state_; }

private:
    ItemState state_ = STATE_FUTURE;
};

}  // namespace gw
