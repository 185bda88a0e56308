#pragma once
// MinimapTitle: the island's name on its marker copy, upright whatever the marker's
// rotation; hidden when the island has no faction. Its band (the title's own rectangle)
// is as wide as the name needs, within minWidth..maxWidth; a name longer than that shrinks
// (the text's best fit), so a long name never runs out of its band.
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
    float padding = 16.0f;            // canvas units of band beside the name, both sides together
    float minWidth = 80.0f, maxWidth = 240.0f;

    void Awake() override;
    void OnEnable() override;    // follows a change of language: the band fits the new name
    void OnDisable() override;
    void OnDestroy() override;
    // The title's key becomes the island's (the parent of the marker's target) and the text is
    // localised again; no faction hides the title.
    void SetFaction(Faction* faction) override;
    void SetOffset(const Vector3&) override {}
    void SetRotation(float) override {}

private:
    void KeepUpright();
    void FitBand();
    EventToken token_ = 0;
    EventToken languageToken_ = 0;
};

}  // namespace gw
