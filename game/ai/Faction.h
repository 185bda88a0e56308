#pragma once
// Faction: a data asset that gives its members an identity number (read by the hostility
// rule), the colours and flag pictures they are drawn in, and their sail and flag materials.
//
// Everyone reads a faction's looks through the virtual getters, never the fields, so the
// player's faction (FactionPlayer) can answer from the player's choices instead.
// Factions live in the run's registry (Factions) for the whole run; a Ref<Faction> may
// still be held, and turns false if the asset is ever dropped.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace gw {

class Faction : public Object {
public:
    ~Faction() override = default;

    // --- authored fields ---
    std::string name;                          // asset name, how scenes and data refer to it
    int32_t id = 0;                            // identity for the hostility rule and GetFactionById
    Color sailsColor{0, 0, 0, 1};              // sails; also the minimap colour
    Color baseColor{0.5f, 0.5f, 0.5f, 1};      // flag background
    Color detailsColor{1, 0, 0, 1};            // flag detail layer
    Color iconColor{1, 1, 1, 1};               // flag icon
    std::string flagBase;                      // sprite names; empty: none
    std::string flagDetails;
    std::string flagIcon;
    std::string sailMaterial;                  // material names; empty: none
    std::string flagMaterial;

    virtual Color GetSailsColor() const { return sailsColor; }
    virtual Color GetMinimapColor() const { return sailsColor; }
    virtual Color GetBaseColor() const { return baseColor; }
    virtual Color GetDetailsColor() const { return detailsColor; }
    virtual Color GetIconColor() const { return iconColor; }
    virtual std::string GetFlagBase() const { return flagBase; }
    virtual std::string GetFlagDetails() const { return flagDetails; }
    virtual std::string GetFlagIcon() const { return flagIcon; }
};

}  // namespace gw
