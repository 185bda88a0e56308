#pragma once
// FactionsList: a catalogue of factions with a fallback for unknown ids.
#include <cstdint>
#include <vector>

#include "game/ai/Faction.h"

namespace gw {

class FactionsList {
public:
    int32_t defaultFaction = 0;          // position in factions answered for an unknown id
    std::vector<Faction*> factions;      // not owned; the registry owns the assets

    // The first faction with that id; else the element at position defaultFaction
    // (null only for an empty list or a position outside it, which loading rejects).
    Faction* GetFactionById(int32_t id) const;
};

}  // namespace gw
