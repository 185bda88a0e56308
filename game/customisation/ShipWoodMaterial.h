#pragma once
// ShipWoodMaterial: one painted part of a hull (the planks or the stripe). The player's
// ships take the colour chosen for that part from the hub's hull palette and follow the
// choice; other ships keep the wood's own colour. An almost transparent palette entry
// (alpha below 0.1) puts the part's own colour back.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/PlayerSettings.h"
#include "game/ship/IShipFactionHandler.h"

namespace gw {

class MeshRenderer;
class PlayerDataValueInt;

class ShipWoodMaterial : public Component, public IShipFactionHandler {
public:
    int paramType = PlayerSettings::PT_SHIP_COLOUR_HULL1;   // or PT_SHIP_COLOUR_HULL2
    Ref<MeshRenderer> renderer;                  // null: the renderer on this object
    bool isSubscribed = false;
    PlayerDataValueInt* paramValue = nullptr;    // the stored choice of paramType, resolved when created
    Color defaultColour = Color::White();        // the material's colour when created

    ~ShipWoodMaterial() override { UnSubscribe(); }
    void Awake() override { Init(); }
    void OnDestroy() override { UnSubscribe(); }

    void OnShipFactionChanged(Faction* faction) override;
    void UpdatePlayersColours();
    void OnColourChanged() { UpdatePlayersColours(); }

private:
    void Init();   // renderer, stored choice and own colour, on first use (see ShipSailsMaterial)
    void UnSubscribe();
    bool inited_ = false;
    EventToken token_ = 0;
};

}  // namespace gw
