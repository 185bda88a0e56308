#pragma once
// ExecuteOnShipParamHullChanged: raises onParamChanged on every change of the player's
// stored hull steps, including one made while it was disabled (handled on enabling).
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class ExecuteOnShipParamHullChanged : public Component {
public:
    Action onStart;
    Action onParamChanged;
    int32_t hullValue = 0;                   // the last hull value seen

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHullChanged();
    EventToken token_ = 0;
};

}  // namespace gw
