#pragma once
// RouletteTrigger: whether today's spin of the prize wheel is free. It counts down to the
// stored moment of the next free spin (the next local midnight after a spin) and says when
// the wheel is ready again (onStateReady / onStateCounting, bound to the buttons).
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerDataValueTime.h"

namespace gw {

class Text;

class RouletteTrigger : public Component {
public:
    Ref<Text> timerText;                         // may be null
    std::vector<Ref<Text>> mirrorTexts;          // more texts showing the same countdown (the wheel's window)
    Action onStateReady, onStateCounting;
    // Wall-clock second of the next free spin: at most the next midnight.
    PlayerDataValueTime readyTime{"rouletteTime", 0, [] { return IngameTime::GetNearest12PM(); }};
    float time = -1.0f;                          // seconds left
    int32_t displayTime = -1;

    void SetTrigger();                           // the next spin is free at the next local midnight
    void SetStateReady() { onStateReady.Raise(); }
    void SetStateCounting() { onStateCounting.Raise(); }
    bool IsReady() const { return time <= 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void UpdateText();
    EventToken token_ = 0;
};

}  // namespace gw
