#pragma once
// Fade2DRenderer: fades the image or text on its object in or out over some real seconds.
// Asking for the state it is already in does nothing; asking for the other one during a
// fade starts a new fade from the far end (FadeIn from alpha 0, FadeOut from 1).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Graphic;

class Fade2DRenderer : public Component {
public:
    bool visible = true;

    void Awake() override;
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    Color defaultColor() const { return _defaultColor; }

private:
    Routine Fade(float from, float to, float seconds);
    void Start(float from, float to, float seconds);
    Ref<Graphic> graphic_;
    Color _defaultColor;
    RoutineHandle run_;
};

}  // namespace gw
