#pragma once
// ButtonClickSound: the click a button makes. Plays its own sound, or the sound manager's
// standard click, when the pointer clicks the object; IgnoreNearestClick silences the
// next click only (a button whose action plays a sound of its own).
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gw {

class AudioClip;

class ButtonClickSound : public Component, public IPointerClickHandler {
public:
    std::shared_ptr<AudioClip> customClickSound;   // may be null: the standard click
    bool ignoreClick = false;

    void OnPointerClick(PointerEventData& e) override;
    void IgnoreNearestClick() { ignoreClick = true; }
    void TryButtonClick();                          // click the Button here at the end of this frame

private:
    Routine ClickAtEndOfFrame();
};

}  // namespace gw
