#pragma once
// SwitcherRateButton: shows the rate buttons where rating is allowed (PlayerSettings'
// IsRateAllowed), and hides them where it is not, each time it is enabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

class SwitcherRateButton : public Component {
public:
    std::vector<Ref<GameObject>> buttons;

    void OnEnable() override;
};

}  // namespace gw
