#pragma once
// EffectParamUpgraded: raises onUpgraded when a stored parameter reaches a new level
// (a step within a level raises nothing).
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class PlayerDataValueInt;

class EffectParamUpgraded : public Component {
public:
    int paramType = 20;                      // a PlayerSettings ParamType; 20 is the hull
    Action onUpgraded;
    int32_t curLevel = 0;
    PlayerDataValueInt* paramValue = nullptr;   // run table entry, may be null for an unknown type

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged();
    EventToken token_ = 0;
};

}  // namespace gw
