#pragma once
// MinimapDisplayableFactionClr: puts a ship on the maps in its faction's minimap colour.
// The ship tells it the faction (it is one of the ship's faction handlers); a faction told
// before the marker exists is kept for the registration.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"
#include "game/ship/IShipFactionHandler.h"

namespace gw {

class MinimapMarker;

class MinimapDisplayableFactionClr : public Component, public IShipFactionHandler {
public:
    // --- editor fields ---
    UiSprite icon;
    Color defaultColor = Color::White();
    bool includeToWorldMap = false;
    bool isTraceable = false;

    Ref<MinimapMarker> marker;

    void OnShipFactionChanged(Faction* faction) override;   // null keeps the colour
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Register();
};

}  // namespace gw
