#pragma once
// CollapsableSwitcher: a block that expands and collapses: stateNormal is the collapsed
// look and stateExpanded the expanded one. Animated, the block's normal rectangle grows (or
// the expanded one shrinks) between heightNormal and heightExpanded at collapseSpeed per real
// second, and the looks switch at the end; forced, they switch at once.
#include "engine/scene/Component.h"

namespace gw {

class RectTransform;

class CollapsableSwitcher : public Component {
public:
    Ref<RectTransform> stateNormal;
    Ref<RectTransform> stateExpanded;
    float collapseSpeed = 20.0f;    // animation lengths per real second (1/20 s with the default)
    float heightNormal = 64.0f;
    float heightExpanded = 128.0f;
    bool isExpanded = false;

    void Expand(bool force);        // nothing if expanded already, unless forced
    void Hide(bool force);          // nothing if collapsed already, unless forced

private:
    Routine Animate(bool expand);
    void SwitchTo(bool expanded);
    RoutineHandle anim_;
};

}  // namespace gw
