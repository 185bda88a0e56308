#pragma once
// ButtonMoreGames: the more-games button, shown after a long while of play. When the
// component is created it draws a delay (game seconds, between delayMin and delayMax); once
// that much game time has passed while it is enabled it shows the button and one of its
// animations at random. The remaining time survives a disable, and stands still in pause.
// The animation's end (OnAnimationEnded, an animation event) hides it again: for good with
// showAnimationOnce, else after a new delay. A click raises onClick and retires the button.
//
// The delay is drawn from the component's own stream (seeded by the run's seed), so the
// button never moves the game's random sequence.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class GameObject;

class ButtonMoreGames : public Component {
public:
    float delayMin = 600.0f;     // game seconds
    float delayMax = 900.0f;
    Ref<GameObject> button;
    std::vector<Ref<GameObject>> animations;
    bool showAnimationOnce = true;
    Action onClick;
    float delayTime = -1.0f;     // game seconds left before the button shows

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAnimationEnded();     // bound to the end of each animation
    void OnButtonClicked();      // bound to the button
    bool isShown() const;

private:
    void HideAll();
    void DrawDelay();
    Routine WaitAndShow();
    uint64_t stream_ = 0;
};

}  // namespace gw
