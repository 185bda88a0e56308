#pragma once
// FishingProgress: what shows a catch under way. The fishing loop calls these three; the
// base shows nothing (a ship without a display still fishes).
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class FishingProgress : public Component {
public:
    virtual void SetProgress(float fraction) { (void)fraction; }   // time left of the catch, 1..0; negative: none under way
    virtual void ShowProgress(int32_t fishingParam) { (void)fishingParam; }   // fishing starts (param in steps)
    virtual void HideProgress() {}                                   // fishing stops
};

// Hands every call on to several displays (the nets around the ship and the panel's clock).
class FishingProgressList : public FishingProgress {
public:
    std::vector<Ref<FishingProgress>> displays;

    void SetProgress(float fraction) override;
    void ShowProgress(int32_t fishingParam) override;
    void HideProgress() override;
};

}  // namespace gw
