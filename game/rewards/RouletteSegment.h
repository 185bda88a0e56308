#pragma once
// RouletteSegment: one segment of the prize wheel: its prize's icon and amount, the lights
// on its rim that blink while the wheel is shown, and the prize animation that plays when
// the wheel comes to rest on it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class Animator;
class Image;
class RewardBurst;
class RouletteFlare;
class Text;

class RouletteSegment : public Component {
public:
    Ref<Image> icon;
    Ref<Text> textAmount;
    float flareBounceDelay = 1.0f;              // real seconds between the two blink patterns
    std::vector<Ref<RouletteFlare>> flares;
    Ref<RewardBurst> psStartRecieve;            // may be null
    bool isAnimationWorking = false;

    void Init(const UiSprite& iconSprite, int32_t amount);
    void ShowRecieveAnimation();                // the burst, and the "recieve" animation if there is one
    void OnAnimationDone() { isAnimationWorking = false; }
    void ResetSegment();                        // the animation back to "idle"
    bool GetIsAnimationWorking() const { return isAnimationWorking; }
    void StartBlinking();                       // the lights' routine (restarted)

    void Awake() override;
    void OnEnable() override { StartBlinking(); }   // with the wheel: the lights blink while it is shown

private:
    Routine Blink();
    Ref<Animator> animator_;
};

}  // namespace gw
