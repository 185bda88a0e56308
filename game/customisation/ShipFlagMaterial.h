#pragma once
// ShipFlagMaterial: a ship's flag in its faction's flag material and base colour, with the
// faction's emblem in its emblem colour on the layers in front of the cloth. The player's
// ships show the player's flag; once a flag has learnt that its ship is the player's it
// follows the flag settings (colour and emblem) until it is destroyed.
#include <vector>

#include "engine/scene/Component.h"
#include "game/customisation/PlayersLook.h"
#include "game/ship/IShipFactionHandler.h"

namespace gw {

class MeshRenderer;

class ShipFlagMaterial : public Component, public IShipFactionHandler {
public:
    Ref<MeshRenderer> renderer;                     // the cloth; null: the renderer on this object
    std::vector<Ref<MeshRenderer>> emblemRenderers; // the emblem layers; may be empty (cloth only)
    bool isSubscribed = false;

    void OnDestroy() override { UnSubscribe(); }   // the listener also lets go when the flag is freed asleep

    void OnShipFactionChanged(Faction* faction) override;
    void OnPlayersFlagChanged();                    // the player's flag again, whatever the ship is now
    void UnSubscribe();

    // Puts a faction's flag on a cloth renderer and its emblem layers (also for flags that
    // are not on ships, such as an island's own flag).
    static void Paint(MeshRenderer* cloth, const std::vector<Ref<MeshRenderer>>& emblem, const Faction* f);

private:
    StoredValuesListener listener_;
};

}  // namespace gw
