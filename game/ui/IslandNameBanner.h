#pragma once
// IslandNameBanner: the name of the nearest island, shown at the top of the screen while the
// player's ship is near it (within its zone and a margin), fading in and out on real time.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class CanvasGroup;
class IslandCapturable;
class Text;

class IslandNameBanner : public Component {
public:
    Ref<Text> text;                   // the name, localised by its key
    Ref<CanvasGroup> group;           // faded in and out
    float margin = 60.0f;             // shown from this far beyond an island's zone
    float fadeSpeed = 2.5f;           // alpha per real second

    void Update() override;
    IslandCapturable* island() const { return island_.get(); }   // the island named now, may be null

private:
    Ref<IslandCapturable> island_;
    std::string key_;
};

}  // namespace gw
