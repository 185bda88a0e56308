#pragma once
// CombatEffects: the scene services a projectile reaches when it is launched or spent:
// the scene's sound manager (launch, splash and burst sounds by kind) and the camera
// shake. A scene that has neither plays nothing; the callers never check for them.
#include <functional>
#include <string>

namespace gw {

class CombatEffects {
public:
    enum FireClipType : int { FCT_FIRE = 0, FCT_EXPLOSION = 1, FCT_WATER = 2 };

    static void PlaySound(const std::string& clip, int kind);   // through the sound manager, if any; empty clip: none
    static void CameraShake();                                  // the scene's camera shake, if any

    struct State {
        std::function<void(const std::string&, int)> soundManager;   // set while a sound manager lives
        std::function<void()> cameraShake;                           // set while the scene can shake its camera
        int soundsRequested = 0;                                     // launch/splash/burst sounds asked for
        int shakesRequested = 0;
    };
    static State& Get();
};

}  // namespace gw
