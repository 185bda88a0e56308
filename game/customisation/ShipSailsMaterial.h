#pragma once
// ShipSailsMaterial: one sail's look. A ship's sails take their faction's sail material in
// the faction's sails colour; the player's ships take the colour chosen from the sails
// palette instead and follow the choice as it changes. A palette entry that is almost
// transparent (alpha below 0.1) means "no colour": the sail shows its own cloth, tinted
// with the entry's red, green and blue.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ship/IShipFactionHandler.h"

namespace gw {

class Material;
class MeshRenderer;

class ShipSailsMaterial : public Component, public IShipFactionHandler {
public:
    Ref<MeshRenderer> renderer;                  // null: the renderer on this object
    bool isSubscribed = false;                   // listening to the player's sails colour
    std::shared_ptr<Material> defaultMaterial;   // own copy of the sail's own material, taken when created
    std::shared_ptr<Material> factionMaterial;   // own copy of the last faction's sail material; may be null

    ~ShipSailsMaterial() override { UnSubscribe(); }
    void Awake() override { Init(); }
    void OnDestroy() override { UnSubscribe(); }

    void OnShipFactionChanged(Faction* faction) override;
    void UpdatePlayersColours();                 // the player's choice from the hub's sails palette
    void OnSailsColourChanged() { UpdatePlayersColours(); }

private:
    // Parts of a model are told their faction even while asleep (a furled sail's set state),
    // so they take their renderer and own look on first use, not only when they wake.
    void Init();
    bool inited_ = false;
    void Subscribe();
    void UnSubscribe();
    EventToken token_ = 0;
    std::string factionMaterialName_;
};

}  // namespace gw
