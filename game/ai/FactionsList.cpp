/*
 * Looks an id up by linear scan, skipping null entries, then falls back to a bounds-checked
 * default position.
 */
#include "game/ai/FactionsList.h"

namespace gw {

Faction* FactionsList::GetFactionById(int32_t id) const {
    for (Faction* f : factions)
        if (f && f->id == id) return f;
    if (defaultFaction < 0 || static_cast<size_t>(defaultFaction) >= factions.size()) return nullptr;
    return factions[static_cast<size_t>(defaultFaction)];
}

}  // namespace gw
