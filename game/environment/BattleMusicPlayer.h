#pragma once
// BattleMusicPlayer: counts the ships in a fight with the player (scene actions call
// IncCounter and DecCounter) and, after each frame, raises onChangedFromZeroToOne when the
// first joined and onChangedFromOneToZero when the last left, which bring the battle music
// up and down. Only those exact steps count: 0 -> 2 or 2 -> 0 within one frame raises nothing.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class BattleMusicPlayer : public Component {
public:
    Action onChangedFromZeroToOne;
    Action onChangedFromOneToZero;
    int32_t oldCounter = 0;
    int32_t counter = 0;

    void IncCounter();
    void DecCounter();
    void ResetCounter();        // the next end of frame raises onChangedFromOneToZero
    void ForceResetCounter();   // reset now and once more shortly, wiping late increments of this moment

    static BattleMusicPlayer* main();   // the scene's counter while it is enabled; may be null
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine DelayedReset();
};

}  // namespace gw
