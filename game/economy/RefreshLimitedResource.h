#pragma once
// RefreshLimitedResource: watches the stored parameter that controls a limited cargo kind and
// re-announces the kind whenever its capacity changes, so every display of it refreshes.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class CargoResourceLimited;
class PlayerDataValueInt;

class RefreshLimitedResource : public Component {
public:
    CargoResourceLimited* cargoResource = nullptr;   // run asset, may be null
    PlayerDataValueInt* controlKey = nullptr;        // the kind's control parameter, resolved when created
    int32_t prevValue = -1;                          // the capacity last seen

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Check();

private:
    EventToken token_ = 0;
};

}  // namespace gw
