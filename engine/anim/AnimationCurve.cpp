/*
 * Turns a time into a float, either by calling a stored function or by interpolating between keys.
 * Keys go in through one sorted insert, so evaluation can binary-search for the segment around a
 * time. The fraction of that segment then passes through an easing formula, and the result mixes
 * the values of the two keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace Easing {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Four parabolas that meet at 1, because n equals d * d. The first reaches 1 at t = 1/d; the
// second, centred on 1.5/d, dips to 0.75 and is back at 1 at 2/d. Changing n or d alone breaks the
// joins.
float Bounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Apply(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float back = 1.70158f;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::Step: return t >= 1.0f ? 1.0f : 0.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
        // Dips to about -0.1 near t = 0.42 before it climbs to 1.
        case Ease::InBack: return (back + 1.0f) * t * t * t - back * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
        case Ease::OutElastic:
            // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace Easing

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) Key(k.time, k.value, k.ease);
}

AnimationCurve AnimationCurve::Constant(float value) {
    AnimationCurve c;
    c.Key(0.0f, value);
    return c;
}

AnimationCurve AnimationCurve::Line(float t0, float v0, float t1, float v1, Ease e) {
    AnimationCurve c;
    c.Key(t0, v0, e);
    c.Key(t1, v1);
    return c;
}

AnimationCurve AnimationCurve::Function(std::function<float(float)> f, float length) {
    AnimationCurve c;
    c.fn_ = std::move(f);
    c.fnLength_ = length;
    return c;
}

AnimationCurve& AnimationCurve::Key(float time, float value, Ease ease) {
    // A key with a time already present goes after the earlier one, which makes a jump: between
    // the outer keys, the value at that time is the later key's.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, Keyframe{time, value, ease});
    return *this;
}

float AnimationCurve::Evaluate(float time) const {
    // A function takes precedence over keys and gets the time unclamped, even past fnLength_.
    if (fn_) return fn_(time);
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key after time; the segment runs from the one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The checks above leave time strictly between the first and last keys, so next is not end()
    // and has a key before it.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // With keys (0, 0, InQuad) and (2, 10), time 1 gives the fraction 0.5, eased to 0.25, and the
    // value 2.5.
    const float f = Easing::Apply(a.ease, (time - a.time) / span);
    return a.value + (b.value - a.value) * f;
}

float AnimationCurve::length() const {
    if (fn_) return fnLength_;
    return keys_.empty() ? 0.0f : keys_.back().time;
}

}  // namespace gw
