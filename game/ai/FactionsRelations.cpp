/*
 * Decides hostility by testing ids 0, 11 and 22 in turn; the first test that just one of the two
 * factions passes makes them enemies.
 */
#include "game/ai/FactionsRelations.h"

namespace gw {

bool FactionsRelations::IsEnemy(const Faction* a, const Faction* b) {
    if (!a || !b) return false;
    const bool a0 = a->id == 0, b0 = b->id == 0;
    if (a0 != b0) return true;
    const bool a11 = a->id == 11, b11 = b->id == 11;
    if (a11 != b11) return true;
    const bool a22 = a->id == 22, b22 = b->id == 22;
    // Ids 5 and 7 pass none of the tests, so they end here as friends.
    return a22 != b22;
}

int FactionsRelations::SideOf(const Faction* f) {
    if (!f) return -1;
    return f->id == 0 ? 0 : f->id == 11 ? 1 : f->id == 22 ? 2 : 3;
}

// A missing faction therefore counts as a friend.
bool FactionsRelations::IsFriend(const Faction* a, const Faction* b) { return !IsEnemy(a, b); }

}  // namespace gw
