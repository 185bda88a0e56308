#pragma once
// MinimapFlag: the faction flag on an island's marker copy. It stays upright whatever the
// marker's rotation, and hides itself when the island has no faction.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/maps/IMarkerFactionHandler.h"

namespace gw {

class GameObject;
class Image;
class MinimapMarker;

class MinimapFlag : public Component, public IMarkerFactionHandler {
public:
    Ref<MinimapMarker> marker;     // the marker it belongs to
    Ref<Image> flagBase;           // the flag's cloth, in the faction's base colour
    Ref<Image> flagIcon;           // its emblem, in the icon colour
    Ref<GameObject> flagHolder;    // turned by SetRotation

    void Awake() override;         // follows the marker's moves
    void OnDestroy() override;
    void SetFaction(Faction* faction) override;
    void SetOffset(const Vector3& offset) override;   // added to its own local position
    void SetRotation(float degrees) override;         // flagHolder's local rotation about z

private:
    void KeepUpright();
    EventToken token_ = 0;
};

}  // namespace gw
