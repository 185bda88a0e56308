#pragma once
// VisibleByTimeout: hides its targets for a while after ResetTimer (an offer that comes
// back after half an hour). The end is kept as a clock time, so the targets stay hidden
// across disabling and enabling the component; it is not stored.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class GameObject;

class VisibleByTimeout : public Component {
public:
    int32_t timeout = 1800;                   // seconds
    std::vector<Ref<GameObject>> targets;
    float time = -1.0f;                       // seconds left; negative: the targets show
    int64_t targetTime = -1;                  // clock time (seconds) of the end, -1 when none

    void OnEnable() override;
    void Update() override;
    void ResetTimer();                        // hide the targets for `timeout` seconds

private:
    void ShowTargets(bool on);
};

}  // namespace gw
