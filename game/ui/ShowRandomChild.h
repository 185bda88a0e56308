#pragma once
// ShowRandomChild: shows one of several objects at random each time it is enabled, each
// with its weight. The weights are laid end to end ([0, 1], [1, 2], [2, 4] for 1, 1, 2);
// a draw in [0, total] shows every object whose range holds it (a draw on a boundary shows
// both neighbours).
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class GameObject;

class ShowRandomChild : public Component {
public:
    struct Group {
        float prob = 1.0f;            // weight
        float minProb = 0.0f;         // the range, kept by Recompute
        float maxProb = 0.0f;
        Ref<GameObject> obj;
    };
    std::vector<Group> objects;
    float totalProb = -1.0f;          // -1 until the ranges are computed

    void Recompute();                 // after the list is edited
    void Awake() override;            // computes the ranges if they never were
    void OnEnable() override;         // the draw
    void ShowFor(float r);            // show the objects whose range holds r
};

}  // namespace gw
