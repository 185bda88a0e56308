#pragma once
// IMarkerFactionHandler: a part of a map marker copy that shows the marked island's
// faction (its colour, flag or title). The world map and the teleport map call it on
// their copies, in this order: SetFaction, SetOffset, SetRotation.
#include "engine/core/Math.h"

namespace gw {

class Faction;

class IMarkerFactionHandler {
public:
    virtual ~IMarkerFactionHandler() = default;
    virtual void SetFaction(Faction* faction) = 0;       // may be null
    virtual void SetOffset(const Vector3& offset) = 0;   // the island's flag offset, map units
    virtual void SetRotation(float degrees) = 0;         // the island's flag rotation
};

}  // namespace gw
