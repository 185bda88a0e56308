#pragma once
// ControlStickStateSwitcher: swaps two sets of objects while its stick is held.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class ControlStick;
class GameObject;

class ControlStickStateSwitcher : public Component {
public:
    std::vector<Ref<GameObject>> stateNormal, stateActive;   // null entries are skipped
    Ref<ControlStick> controls;                              // null: the stick on this object

    void OnEnable() override;
    void OnDisable() override;
    void ShowActiveState(bool active);

private:
    EventToken begin_ = 0, end_ = 0;
    Ref<ControlStick> subscribed_;
};

}  // namespace gw
