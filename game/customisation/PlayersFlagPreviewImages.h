#pragma once
// PlayersFlagPreviewImages: a flag in the interface: the cloth picture in the base colour and
// the emblem over it in the emblem colour. It shows any faction it is given (an island's
// owner on a panel, a ship's faction on its bar); with isPlayersFlag set it shows the
// player's flag and follows the flag settings while it is active.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/customisation/PlayersLook.h"

namespace gw {

class Faction;
class Image;

class PlayersFlagPreviewImages : public Component {
public:
    bool isPlayersFlag = true;       // follow the player's flag settings
    bool ignoreAlphaChanel = false;  // colouring keeps each image's own alpha (a bar that fades)
    Ref<Image> flagBase;             // the cloth
    Ref<Image> flagDetails;          // the detail layer: not drawn
    Ref<Image> flagIcon;             // the emblem

    void OnEnable() override;
    void OnDisable() override;

    void SetFaction(const Faction* f);           // show f's flag; null changes nothing
    void SetItemColour(Image* image, const Color& colour) const;
    void UpdateState();                          // the player's flag

private:
    StoredValuesListener listener_;
};

}  // namespace gw
