/*
 * Builds clips by appending tracks and events through calls that return the clip for chaining, and
 * maps running play time onto the clip's timeline.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace gw {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

AnimationClip& AnimationClip::Track(std::string path, AnimProperty property, AnimationCurve curve) {
    tracks.push_back(AnimationTrack{std::move(path), property, std::move(curve), {}, {}});
    return *this;
}

AnimationClip& AnimationClip::Custom(std::string path, std::string customName, AnimSetter setter,
                                     AnimationCurve curve) {
    tracks.push_back(
        AnimationTrack{std::move(path), AnimProperty::Custom, std::move(curve), std::move(customName), std::move(setter)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string eventName, float value) {
    AnimationEvent e{time, std::move(eventName), value};
    // Inserting after equal times keeps events that share a time in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

float AnimationClip::SampleTime(float seconds) const {
    // A zero length would make fmod below return NaN.
    if (length <= 0.0f) return 0.0f;
    if (!loop) return std::clamp(seconds, 0.0f, length);
    // fmod keeps the sign of its input, so with length 2 a time of -0.5 gives -0.5 and is lifted
    // to 1.5, while exactly 2 wraps to 0.
    float t = std::fmod(seconds, length);
    if (t < 0.0f) t += length;
    return t;
}

}  // namespace gw
