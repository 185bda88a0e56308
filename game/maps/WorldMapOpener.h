#pragma once
// WorldMapOpener: the ways to the world map from the sea: a tap on the minimap and the M
// key (which also closes the map again). Neither opens it while another window is open.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class Button;
class WorldMap;

class WorldMapOpener : public Component {
public:
    Ref<WorldMap> map;
    Ref<Button> button;   // opens the map when clicked, may be null

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;   // the M key

private:
    bool NoOtherWindowOpen() const;

    EventToken token_ = 0;
    Ref<Button> subscribed_;
};

}  // namespace gw
