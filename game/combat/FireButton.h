#pragma once
// FireButton: an on-screen button that fires one cannon group. It greys out while the
// group reloads and shows the reload on a filled image.
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class Button;
class Image;
class Text;
class IShipCannon;

class FireButton : public Component {
public:
    Ref<GameObject> stateInactive;     // shown while the group reloads
    Ref<GameObject> stateInsidezone;   // shown while an enemy is inside the group's zone
    Ref<Image> reloadIndicator;        // fill = reload time left, 0..1
    Ref<Text> cannonsCount;
    Ref<Button> button;

    // The group this button fires, with the component that owns it (checked before use).
    IShipCannon* cannon() const { return cannonOwner_ ? cannon_ : nullptr; }

    void ShowButton(IShipCannon* group, std::function<void(IShipCannon*)> action);
    void HideButton();
    void SetStateActive(bool loaded);

    void LateUpdate() override;

private:
    IShipCannon* cannon_ = nullptr;
    Ref<Component> cannonOwner_;
    EventToken clickToken_ = 0;
};

}  // namespace gw
