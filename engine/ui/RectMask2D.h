#pragma once
// RectMask2D: clips everything below to this element's rectangle, both in drawing (the
// draw command's clip rectangle) and in hit tests. A scroll view's viewport carries one.
#include "engine/scene/Component.h"

namespace gw {

class RectMask2D : public Component {
public:
    RectMask2D() : Component(UiRole::RectMask2D) {}
};

}  // namespace gw
