#pragma once
// TabSwitcher: one of its direct children shown at a time (tabs of a window).
// GameobjectSwitcher: the same for a list of objects anywhere.
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class GameObject;

class TabSwitcher : public Component {
public:
    void ShowTab(GameObject* tab);      // each direct child, last to first, is active exactly when it is tab
};

class GameobjectSwitcher : public Component {
public:
    std::vector<Ref<GameObject>> objects;
    void ShowObject(GameObject* object);   // each member is active exactly when it is object
};

}  // namespace gw
