#pragma once
// RewardsStars: a small row of difficulty or reward stars (one to three on the island
// panels and the map markers). Each place has an "active" and an "inactive" look; either
// may be missing.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

struct StarPairs {
    Ref<GameObject> inactive;   // shown when the star is not earned, may be null
    Ref<GameObject> active;     // shown when it is, may be null
};

class RewardsStars : public Component {
public:
    std::vector<StarPairs> stars;

    // Places 0 .. count - 1 show their active look, the rest their inactive one; then the row is shown.
    void ShowStars(int count);
};

}  // namespace gw
