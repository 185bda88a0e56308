#pragma once
// HiddenWhenRewardedAdDisabled: switches two groups of interface objects by the advertising
// state. When enabled, and again whenever the service finishes its start-up, every object of
// visibleWhenEnabled is shown and every object of hiddenWhenEnabled hidden (rewarded
// advertisements are always allowed, so that is the only state there is).
#include <vector>

#include "engine/core/Event.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

class HiddenWhenRewardedAdDisabled : public Component {
public:
    std::vector<Ref<GameObject>> visibleWhenEnabled;   // may be empty; entries may be gone
    std::vector<Ref<GameObject>> hiddenWhenEnabled;

    void OnEnable() override;
    void OnDisable() override;
    void Apply();

private:
    EventToken token_ = 0;
};

}  // namespace gw
