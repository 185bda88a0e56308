#pragma once
// LayoutGroup: stacks the active children of its element in a column (top down) or a row
// (left to right), with padding and spacing, optionally stretching them across and growing
// its own rectangle to hold them all (a scroll list's content). The canvas arranges the
// children before it lays them out, so adding or hiding a row re-flows the list.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class LayoutGroup : public Component {
public:
    LayoutGroup() : Component(UiRole::LayoutGroup) {}
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    float spacing = 0.0f;                  // canvas units between children
    Vector4 padding{0.0f};                 // left, bottom, right, top
    bool expandCrossAxis = true;           // children fill the width of a column (the height of a row)
    bool centreCrossAxis = false;          // without expandCrossAxis: children sit in the middle across the axis
    bool fitContent = false;               // this rectangle grows along the axis to hold every child

    bool Arrange();                        // place the children now; true if this rectangle's size changed
                                           // (the canvas calls it before laying the element out)
};

}  // namespace gw
