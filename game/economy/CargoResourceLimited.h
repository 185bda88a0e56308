#pragma once
// A cargo kind tied to one of the player's stored parameters. It shows no capacity.
#include "game/core/PlayerDataValueInt.h"
#include "game/economy/CargoResource.h"

namespace gw {

class CargoResourceLimited : public CargoResource {
public:
    using CargoResource::CargoResource;
    int32_t maxCount() const override { return 0; }
    PlayerDataValueInt* GetControlStorage() const;   // the stored value for controlType, may be null

    int controlType = 0;   // a PlayerSettings::ParamType number
    int32_t limitsMin = 1;
    int32_t limitsMax = 10;
};

}  // namespace gw
