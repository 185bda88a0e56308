#pragma once
// CombatEffects: the scene services a projectile reaches when it is launched or spent:
// the scene's sound manager (launch, splash and burst sounds by kind), which plugs in
// here while it lives, and the camera shake of GameCommon. Without a sound manager
// nothing plays; the callers never check.
#include <functional>
#include <string>

namespace gw {

class CombatEffects {
public:
    enum FireClipType : int { FCT_FIRE = 0, FCT_EXPLOSION = 1, FCT_WATER = 2 };

    static void PlaySound(const std::string& clip, int kind);   // through the sound manager, if any; empty clip: none
    static void CameraShake();                                  // GameCommon's camera-shake signal

    struct State {
        std::function<void(const std::string&, int)> soundManager;   // set while a sound manager lives
    };
    static State& Get();
};

}  // namespace gw
