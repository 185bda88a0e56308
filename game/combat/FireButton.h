#pragma once
// FireButton: an on-screen button that fires one cannon group. It greys out while the
// group reloads and shows the reload on a filled image; when the guns are loaded again it
// knocks (reloadClip) and swells for a moment.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gw {

class AudioClip;
class Button;
class Image;
class Text;
class IShipCannon;

class FireButton : public Component {
public:
    Ref<GameObject> stateInactive;     // shown while the group reloads
    Ref<GameObject> stateInsidezone;   // shown while an enemy is inside the group's zone
    Ref<GameObject> stateArmed;        // shown while a press waits for the group to load
    Ref<Image> reloadIndicator;        // fill = reload time left, 0..1
    Ref<Text> cannonsCount;
    Ref<Button> button;
    std::shared_ptr<AudioClip> reloadClip;   // may be null: the cue is only seen
    float reloadVolume = 0.4f;

    // The group this button fires, with the component that owns it (checked before use).
    IShipCannon* cannon() const { return cannonOwner_ ? cannon_ : nullptr; }

    void ShowButton(IShipCannon* group, std::function<void(IShipCannon*)> action);
    void HideButton();
    void SetStateActive(bool loaded);
    void SetArmed(bool armed);

    void LateUpdate() override;

private:
    IShipCannon* cannon_ = nullptr;
    bool wasLoaded_ = true;
    float pulse_ = 0.0f;                     // real seconds left of the loaded cue
    Ref<Component> cannonOwner_;
    EventToken clickToken_ = 0;
};

}  // namespace gw
