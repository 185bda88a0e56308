#pragma once
// CanvasGroup: one switch for a whole branch of the interface: its alpha multiplies every
// graphic below, and it can make the branch non-interactable or let pointers pass through.
#include "engine/scene/Component.h"

namespace gw {

class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(UiRole::CanvasGroup) {}
    float alpha = 1.0f;               // multiplies the alpha of every graphic below, 0..1
    bool interactable = true;         // buttons below react to pointers
    bool blocksRaycasts = true;       // graphics below can be hit; false lets pointers through
    bool ignoreParentGroups = false;  // start afresh instead of combining with groups above
};

}  // namespace gw
