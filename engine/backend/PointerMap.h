#pragma once
// PointerMap: the window-independent half of pointer input. It turns window points
// (origin top-left, y down, in the window's logical size) into screen pixels of the
// drawable (origin bottom-left, y up; larger on high-DPI screens), and gives touch
// fingers small stable numbers from 1 up (0 is the mouse), reusing a lifted finger's
// number so that the interface sees finger 1 again for the next first touch.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class PointerMap {
public:
    void SetSizes(int windowW, int windowH, int drawableW, int drawableH);  // logical and pixel sizes
    Vector2 FromWindow(float x, float y) const;          // window point -> screen pixel
    Vector2 FromNormalized(float nx, float ny) const;    // 0..1 from the top-left -> screen pixel
    int FingerDown(int64_t deviceFinger);                // a new touch: its engine finger (1 and up)
    int Finger(int64_t deviceFinger) const;              // a known touch's engine finger, -1 if unknown
    void FingerUp(int64_t deviceFinger);                 // the touch ended; its number is free again
    size_t fingersDown() const { return fingers_.size(); }

private:
    struct Slot {
        int64_t device;
        int engine;
    };
    std::vector<Slot> fingers_;   // few at a time: a flat list
    int winW_ = 1, winH_ = 1, drawW_ = 1, drawH_ = 1;
};

}  // namespace gw
