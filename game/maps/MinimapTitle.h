#pragma once
// MinimapTitle: the island's name on its marker copy, upright whatever the marker's
// rotation; hidden when the island has no faction.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/maps/IMarkerFactionHandler.h"

namespace gw {

class LocalizedText;
class MinimapMarker;

class MinimapTitle : public Component, public IMarkerFactionHandler {
public:
    Ref<MinimapMarker> marker;
    Ref<LocalizedText> islandTitle;   // the island's name, in the current language

    void Awake() override;
    void OnDestroy() override;
    // The title's key becomes the island's (the parent of the marker's target) and the text is
    // localised again; no faction hides the title.
    void SetFaction(Faction* faction) override;
    void SetOffset(const Vector3&) override {}
    void SetRotation(float) override {}

private:
    void KeepUpright();
    EventToken token_ = 0;
};

}  // namespace gw
