#pragma once
// ButtonOnClicked: raises onPointerDown as soon as a finger goes down on its object (a
// button that reacts on the press rather than on the release).
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gw {

class ButtonOnClicked : public Component, public IPointerDownHandler {
public:
    Action onPointerDown;
    void OnPointerDown(PointerEventData& /*e*/) override { onPointerDown.Raise(); }
};

}  // namespace gw
