/*
 * Converts window and normalised points to drawable pixels with y up, and numbers touches through
 * a flat list that FingerDown fills and FingerUp empties.
 */
#include "engine/backend/PointerMap.h"

#include <algorithm>

namespace gw {

void PointerMap::SetSizes(int windowW, int windowH, int drawableW, int drawableH) {
    // At least 1, so that FromWindow cannot divide by zero.
    winW_ = std::max(1, windowW);
    winH_ = std::max(1, windowH);
    drawW_ = std::max(1, drawableW);
    drawH_ = std::max(1, drawableH);
}

Vector2 PointerMap::FromWindow(float x, float y) const {
    float sx = static_cast<float>(drawW_) / static_cast<float>(winW_);
    float sy = static_cast<float>(drawH_) / static_cast<float>(winH_);
    // With an 800 x 600 window on a 1600 x 1200 drawable, (50, 100) becomes (100, 1200 - 200) =
    // (100, 1000).
    return {x * sx, static_cast<float>(drawH_) - y * sy};
}

Vector2 PointerMap::FromNormalized(float nx, float ny) const {
    return {nx * static_cast<float>(drawW_), (1.0f - ny) * static_cast<float>(drawH_)};
}

int PointerMap::Finger(int64_t device) const {
    for (const Slot& s : fingers_)
        if (s.device == device) return s.engine;
    return -1;
}

int PointerMap::FingerDown(int64_t device) {
    // A repeated down of a known touch keeps its number.
    if (int known = Finger(device); known >= 0) return known;
    int n = 1;   // the lowest number no live touch holds
    while (std::any_of(fingers_.begin(), fingers_.end(), [n](const Slot& s) { return s.engine == n; })) ++n;
    fingers_.push_back({device, n});
    return n;
}

void PointerMap::FingerUp(int64_t device) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [device](const Slot& s) { return s.device == device; }),
                   fingers_.end());
}

}  // namespace gw
