#pragma once
// HPBar2D: puts a screen-space bar (HPBar2DIndicator) on the hub's 2D layer for this
// receiver and moves it to the object before each camera renders.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw {

class HPBar2DIndicator;

class HPBar2D : public Component {
public:
    TemplateRef<HPBar2DIndicator> visualsTemplate;
    bool tryAssignFlagToHB = false;    // the bar carries the ship's flag (when it has a flag preview)
    Ref<HPBar2DIndicator> indicator;

    void SetHP(float relative);

    void Start() override;
    void OnBeforeRender() override;
    void OnDestroy() override;
};

}  // namespace gw
