#pragma once
// MinimapStars: the difficulty stars on an island's marker copy.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/maps/IMarkerStarsHandler.h"

namespace gw {

class RewardsStars;

class MinimapStars : public Component, public IMarkerStarsHandler {
public:
    Ref<RewardsStars> markerStars;   // may be null: SetStars does nothing

    void SetStars(int32_t count) override;
};

}  // namespace gw
