#pragma once
// FactionsRelations: the one hostility rule over faction ids.
//
// Ids 0, 11 and 22 each form a side of their own; every other id belongs to one shared
// fourth side. Two factions are enemies when they lie on different sides; a missing
// faction is nobody's enemy.
#include "engine/scene/Object.h"
#include "game/ai/Faction.h"

namespace gw {

class FactionsRelations {
public:
    static bool IsEnemy(const Faction* a, const Faction* b);   // false when either is missing
    static bool IsFriend(const Faction* a, const Faction* b);  // exactly !IsEnemy
    static int SideOf(const Faction* f);                       // 0, 1, 2 or 3; -1 when missing: enemies are on different sides
    static bool IsEnemy(const Ref<Faction>& a, const Ref<Faction>& b) { return IsEnemy(a.get(), b.get()); }
    static bool IsFriend(const Ref<Faction>& a, const Ref<Faction>& b) { return IsFriend(a.get(), b.get()); }
};

}  // namespace gw
