#include "game/rewards/RouletteBoard.h"

#include "engine/scene/GameObject.h"
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/core/PlayerData.h"
#include "game/core/Purchase.h"
#include "game/economy/CargoResource.h"
#include "game/environment/SoundsManager.h"
#include "game/rewards/RouletteSegment.h"
#include "game/ui/Icons.h"

namespace gw {
namespace {
constexpr float kPegStep = 36.0f;     // degrees between the pointer's pegs
constexpr float kPegOffset = 18.0f;
constexpr float kArrowLift = 50.0f;   // degrees the pointer is lifted by a peg
constexpr float kLiftSpan = 5.0f;     // degrees before a peg over which it lifts
}  // namespace

void RouletteBoard::Awake() {
    AddSegment(spriteJackPot, 0);
    float s = probJackPot;
    for (ResourceReward& r : resourceRewards) {
        s += r.prob;
        r.probSumm = s;
        UiSprite icon = spriteGold;
        if (r.resource && !r.resource->icon.empty() && Icons::Has(r.resource->icon)) icon = Icons::Find(r.resource->icon);
        AddSegment(icon, r.amount);
    }
    maxRewardProb = s;
}

void RouletteBoard::AddSegment(const UiSprite& icon, int32_t amount) {
    if (!segmentTemplate) return;
    Transform* parent = bg ? &bg->transform() : &transform();
    const auto k = static_cast<int32_t>(segments.size());
    GameObject* go = Instantiate(*segmentTemplate, parent);
    RouletteSegment* seg = go ? go->GetComponent<RouletteSegment>() : nullptr;
    if (!seg) return;
    seg->Init(icon, amount);
    go->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, SegmentAngle(k, SegmentsCount())));
    segments.emplace_back(seg);
}

void RouletteBoard::OnEnable() {
    StopAllRoutines();
    spin_ = {};
    // The segments start their lights as they become visible with the wheel (RouletteSegment::OnEnable).
    isSpinning = false;
    onReady.Raise();
}

void RouletteBoard::Spin() {
    isSpinning = true;
    if (IsRoutineRunning(spin_)) StopRoutine(spin_);
    spin_ = StartRoutine(SpinRoutine());
}

void RouletteBoard::StopSpin() { isSpinning = false; }

int32_t RouletteBoard::PrizeFor(float r) const {
    if (r < probJackPot) return 0;
    for (size_t i = 0; i < resourceRewards.size(); ++i)
        if (r <= resourceRewards[i].probSumm) return static_cast<int32_t>(i) + 1;
    return resourceRewards.empty() ? 0 : 1;   // a draw lost to rounding takes the first prize
}

int32_t RouletteBoard::DrawPrize() { return PrizeFor(Random::Range(0.0f, maxRewardProb)); }

void RouletteBoard::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (SoundsManager* m = SoundsManager::manager()) m->PlayOnce(clip);
}

void RouletteBoard::PayPrize(int32_t k) {
    if (k >= 1 && static_cast<size_t>(k) <= resourceRewards.size()) {
        const ResourceReward& r = resourceRewards[static_cast<size_t>(k - 1)];
        Purchase{.receive = {{r.resource, r.amount}}}.Make();
    } else if (k == 0) {
        onJackpot.Raise();
    }
}

RouletteSegment* RouletteBoard::TargetSegment() const {
    return static_cast<size_t>(target_) < segments.size() ? segments[static_cast<size_t>(target_)].get() : nullptr;
}

float RouletteBoard::ArrowAngle() const {
    GameObject* a = arrow.get();
    return a ? Mathf::DeltaAngle(0.0f, a->transform().localEulerAngles().z) : 0.0f;
}

void RouletteBoard::UpdateSpinner(float a) {
    if (GameObject* disc = bg.get()) disc->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, -a));
    const float p = ArrowAngle();
    const auto k = static_cast<int32_t>(Mathf::RoundHalfEven((a - kPegOffset) / kPegStep + 0.5f));
    if (k != currentSegment) {
        Play(clipHit);
        currentSegment = k;
    }
    const float m = std::fmod(a - kPegOffset, kPegStep) - kPegOffset;   // from -54 to 18
    float pointer;
    if (m >= 13.0f) pointer = std::max(p, kArrowLift * Mathf::Clamp01((m - 13.0f) / kLiftSpan));
    else if (m <= -13.0f) pointer = kArrowLift;
    else pointer = Mathf::MoveTowards(p, 0.0f, arrowAngleGravity * Time::unscaledDeltaTime());
    if (GameObject* ar = arrow.get()) ar->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, pointer));
}

Routine RouletteBoard::SpinRoutine() {
    GameObject* disc = bg.get();
    angle_ = disc ? -Mathf::Repeat(disc->transform().localEulerAngles().z, 360.0f) : 0.0f;
    speed_ = 0.0f;
    target_ = -1;
    // Keeps the angle small over a long spin without a jump of the pointer or an extra click:
    // whole turns are whole multiples of the peg step.
    auto advance = [this](float by) {
        angle_ += by;
        if (angle_ >= 720.0f) {
            angle_ -= 360.0f;
            currentSegment -= static_cast<int32_t>(360.0f / kPegStep);
        }
        UpdateSpinner(angle_);
    };

    // Speed-up: the rate grows with the speed.
    while (std::fabs(speed_ - maxRotationSpeed) > std::numeric_limits<float>::min()) {
        const float dt = Time::unscaledDeltaTime();
        speed_ = Mathf::MoveTowards(speed_, maxRotationSpeed, (speedDumping * 0.5f + speed_ * 0.5f) * dt);
        advance(speed_ * dt);
        co_await Wait::Frame();
    }
    onSpinning.Raise();
    // Full speed until the player stops it.
    while (isSpinning) {
        advance(maxRotationSpeed * Time::unscaledDeltaTime());
        co_await Wait::Frame();
    }
    {
        // The spin is spent (onFinishing), the prize drawn and paid in one write: a window
        // closed or a run ended while the wheel brakes keeps both or neither. The wheel then
        // shows what was won.
        PlayerData::Batch batch;
        onFinishing.Raise();
        target_ = DrawPrize();
        PayPrize(target_);
    }
    const float targetAngle = SegmentAngle(target_, SegmentsCount());
    // Aiming: braking starts once the prize is the braking distance ahead. At full speed the
    // wheel steps more than the window in a frame; a step that jumps over the window (in the
    // same turn) starts braking as well, or a frame rate that divides the turn evenly could
    // miss the window for ever.
    float before = std::numeric_limits<float>::quiet_NaN();
    for (;;) {
        advance(maxRotationSpeed * Time::unscaledDeltaTime());
        const float e = Mathf::DeltaAngle(angle_, targetAngle) - stopAngle;
        co_await Wait::Frame();
        const bool inWindow = e >= -stopAngleDelta && e <= 0.0f;
        const bool jumped = before > 0.0f && e < -stopAngleDelta && before - e < 180.0f;
        if (inWindow || jumped) break;
        before = e;
    }
    // Braking.
    while (speed_ > 0.0f) {
        const float dt = Time::unscaledDeltaTime();
        speed_ = Mathf::MoveTowards(speed_, 0.0f, speedDumping * dt);
        advance(speed_ * dt);
        co_await Wait::Frame();
    }
    Play(clipFinish);
    if (RouletteSegment* seg = TargetSegment()) {
        seg->ShowRecieveAnimation();
        co_await Wait::While([this] {
            RouletteSegment* s = TargetSegment();
            return s && s->GetIsAnimationWorking();
        });
    }
    Play(clipRecieve);
    co_await Wait::RealSeconds(1.0);
    if (RouletteSegment* s = TargetSegment()) s->ResetSegment();
    isSpinning = false;
    onFinished.Raise();
}

}  // namespace gw
