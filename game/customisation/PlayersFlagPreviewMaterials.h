#pragma once
// PlayersFlagPreviewMaterials: a 3D flag that shows the player's flag: the cloth takes the
// faction's flag picture in the chosen flag colour, the emblem layers the chosen emblem in
// the chosen emblem colour. It follows the flag settings while active.
#include <vector>

#include "engine/scene/Component.h"
#include "game/customisation/PlayersLook.h"

namespace gw {

class ColorsFactory;
class Faction;
class IconsFactory;
class MeshRenderer;

class PlayersFlagPreviewMaterials : public Component {
public:
    const ColorsFactory* factoryBaseColours = nullptr;     // run assets; null: the faction's own colour
    const IconsFactory* factoryDefails = nullptr;          // the detail catalogues: not drawn
    const ColorsFactory* factoryDefailsColours = nullptr;
    const IconsFactory* factoryIcons = nullptr;
    const ColorsFactory* factoryIconsColours = nullptr;
    Ref<MeshRenderer> renderer;                            // the cloth (first material)
    std::vector<Ref<MeshRenderer>> emblemRenderers;        // the emblem (second material), one a side

    void OnEnable() override;
    void OnDisable() override;

    void SetFaction(const Faction* f);   // f's flag picture; colours and emblem from the player's settings
    void UpdateState();                  // with the player's faction

private:
    StoredValuesListener listener_;
};

}  // namespace gw
