#pragma once
// SeagullFlock: the wiring of the gulls: as the player's ship comes near land (within an
// island's zone plus `range`) the gulls fly out to it one after another; as it leaves they
// are sent away behind it. Gulls sent home by parking come back only on the next landfall.
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class BirdSeagull;

class SeagullFlock : public Component {
public:
    std::vector<Ref<BirdSeagull>> birds;
    float range = 60.0f;          // beyond an island's zone
    float stagger = 0.6f;         // seconds between two gulls coming out
    bool nearLand() const { return near_; }

    void Update() override;

private:
    Routine FlyOut();
    bool near_ = false;
    RoutineHandle flyOut_;
};

}  // namespace gw
