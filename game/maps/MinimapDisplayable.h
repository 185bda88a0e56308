#pragma once
// MinimapDisplayable: puts an object with a fixed look on the maps. Like every
// registration component it registers two frames after it is enabled (so the minimap, the
// islands and the ships exist by then) and removes its marker when disabled; enabling it
// again makes a fresh marker.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class MinimapMarker;

class MinimapDisplayable : public Component {
public:
    // --- editor fields ---
    UiSprite icon;
    Color clr = Color::White();      // ordinary markers only; island-style ones are white
    bool isIsland = false;           // an island-style marker (scales with the map)
    bool includeToWorldMap = false;
    bool includeToTeleport = false;
    bool isTraceable = false;

    Ref<MinimapMarker> marker;       // the registered marker, or none

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Register();
};

}  // namespace gw
