#pragma once
// RouletteBoard: the daily prize wheel. A press starts the wheel, which speeds up to full
// speed and turns until the player stops it; the prize is then drawn by weight, whatever
// the wheel's angle, and the wheel keeps turning until it is the braking distance from
// that prize's segment, slows down and comes to rest on it. The prize is paid as it is
// drawn, in the same write that spends the day's spin. A pointer flaps over pegs
// every 36 degrees with a click each. Everything runs on real time (the window pauses).
//
// Segment k (0 is the jackpot, k >= 1 prize k) sits on the disc at -k * 360 / N degrees,
// so the wheel at angle a shows segment k under the pointer when a = -k * 360 / N.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class AudioClip;
class CargoResource;
class RouletteSegment;
class Template;

// One prize of the wheel: an amount of a cargo kind, or of gold when it has none.
struct ResourceReward {
    CargoResource* resource = nullptr;   // may be null: gold
    int32_t amount = 0;
    float prob = 1.0f;                   // weight of this prize
    float probSumm = 0.0f;               // running total up to this prize, the jackpot's weight included
};

class RouletteBoard : public Component {
public:
    // --- editor fields ---
    float stopAngle = 0.0f;              // degrees left to the prize at which braking starts
    float stopAngleDelta = 10.0f;        // width of the window below stopAngle, degrees
    const Template* segmentTemplate = nullptr;   // root carries a RouletteSegment
    Ref<GameObject> bg;                  // the turning disc; segments are placed on it
    Ref<GameObject> arrow;               // the pointer
    float maxRotationSpeed = 720.0f;     // degrees per second
    float speedDumping = 180.0f;         // degrees per second per second
    float arrowAngleGravity = 720.0f;    // degrees per second the pointer falls back
    float probJackPot = 0.1f;
    UiSprite spriteJackPot, spriteGold;
    std::vector<ResourceReward> resourceRewards;   // in segment order after the jackpot
    std::shared_ptr<AudioClip> clipFinish, clipRecieve, clipHit;   // may be null
    Action onReady, onSpinning, onFinishing, onFinished;
    Action onJackpot;                    // the jackpot's own prize (content): the wheel pays nothing for it

    // --- state ---
    bool isSpinning = false;
    float maxRewardProb = 0.0f;
    int32_t currentSegment = -1;
    std::vector<Ref<RouletteSegment>> segments;

    void Spin();                         // start (or restart from the current angle at speed 0)
    void StopSpin();                     // draw the prize and brake
    int32_t SegmentsCount() const { return static_cast<int32_t>(resourceRewards.size()) + 1; }
    void UpdateSpinner(float angle);     // disc and pointer for a wheel angle
    int32_t DrawPrize();                 // the target segment for a random draw
    int32_t PrizeFor(float r) const;     // the target segment for a draw r in [0, maxRewardProb]
    static float SegmentAngle(int32_t k, int32_t n) { return -static_cast<float>(k) * 360.0f / static_cast<float>(n); }

    float angle() const { return angle_; }          // the wheel's angle, degrees
    float speed() const { return speed_; }          // degrees per second
    int32_t target() const { return target_; }      // the segment drawn, -1 before a draw

    void Awake() override;
    void OnEnable() override;

private:
    Routine SpinRoutine();
    void AddSegment(const UiSprite& icon, int32_t amount);
    void PayPrize(int32_t segment);   // the segment's prize, or the jackpot (0)
    void Play(const std::shared_ptr<AudioClip>& clip);
    float ArrowAngle() const;
    RouletteSegment* TargetSegment() const;   // the drawn prize's segment, null before a draw

    float angle_ = 0.0f, speed_ = 0.0f;
    int32_t target_ = -1;
    RoutineHandle spin_{};
};

}  // namespace gw
