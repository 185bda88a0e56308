#pragma once
// HPBar2D: puts a screen-space bar (HPBar2DIndicator) on the hub's 2D layer for this
// receiver and moves it to the object before each camera renders. With tryAssignFlagToHB
// the bar shows the flag of its ship's faction (when the bar carries a flag preview), and
// follows the ship when it is rebuilt under another faction.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gw {

class HPBar2DIndicator;
class Ship;

class HPBar2D : public Component {
public:
    TemplateRef<HPBar2DIndicator> visualsTemplate;
    bool tryAssignFlagToHB = false;    // the bar carries the ship's flag (when it has a flag preview)
    Ref<HPBar2DIndicator> indicator;

    void SetHP(float relative);

    void Start() override;
    void OnBeforeRender() override;
    void OnDestroy() override;

private:
    void AssignFlag();
    Ref<Ship> ship_;
    EventToken shipToken_ = 0;
};

}  // namespace gw
