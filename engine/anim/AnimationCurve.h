#pragma once
// AnimationCurve: a float over time, from keyframes or from a function, and the easing
// shapes shared by curves and tweens.
#include <functional>
#include <initializer_list>
#include <vector>

namespace gw {

// Shapes of a segment or a tween; t and the result run from 0 to 1 (Back and Elastic overshoot).
enum class Ease {
    Linear,
    Step,          // holds the start value until the end of the segment
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack,
    OutElastic, OutBounce,
};

namespace Easing {
float Apply(Ease e, float t);   // the eased fraction for t (clamped to [0, 1])
}  // namespace Easing

struct Keyframe {
    float time = 0.0f;            // seconds from the start of the clip
    float value = 0.0f;
    Ease ease = Ease::Linear;     // shape of the segment from this key to the next
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    static AnimationCurve Constant(float value);                                  // the same value always
    static AnimationCurve Line(float t0, float v0, float t1, float v1, Ease e = Ease::Linear);  // two keys
    static AnimationCurve Function(std::function<float(float)> f, float length);  // f(seconds), computed

    AnimationCurve& Key(float time, float value, Ease ease = Ease::Linear);      // add a key (kept sorted)
    float Evaluate(float time) const;             // value at time; held flat before the first and after the last key
    float length() const;                         // time of the last key (or the function's length)
    bool empty() const { return keys_.empty() && !fn_; }
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
    std::function<float(float)> fn_;
    float fnLength_ = 0.0f;
};

}  // namespace gw
