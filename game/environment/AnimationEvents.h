#pragma once
// AnimationEvents: turns an animation's events into actions the scene binds: the Animator on
// the object raises "CastEvent1", "CastEvent2", "CastEvent3" or "CastEventAdditional" (its
// value the index), and the matching action runs.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

struct AnimationEvent;

class AnimationEvents : public Component {
public:
    Action onEvent1, onEvent2, onEvent3;
    std::vector<Action> additionalEvents;

    void CastEvent1() { onEvent1.Raise(); }
    void CastEvent2() { onEvent2.Raise(); }
    void CastEvent3() { onEvent3.Raise(); }
    void CastEventAdditional(int i);     // the i-th additional action, when there is one
    void Dispatch(const AnimationEvent& e);   // an animation event by its name

    void OnEnable() override;
    void OnDisable() override;

private:
    EventToken token_ = 0;
};

}  // namespace gw
