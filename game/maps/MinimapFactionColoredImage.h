#pragma once
// MinimapFactionColoredImage: an image or text of a marker copy drawn in the faction's
// minimap colour.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/maps/IMarkerFactionHandler.h"

namespace gw {

class Graphic;

class MinimapFactionColoredImage : public Component, public IMarkerFactionHandler {
public:
    Ref<Graphic> graphic;   // the image or text on the same object, found when created

    void Awake() override;
    void SetFaction(Faction* faction) override;   // none: logs "Faction is null" and keeps the colour
    void SetOffset(const Vector3&) override {}
    void SetRotation(float) override {}
};

}  // namespace gw
