#pragma once
// AnimationClip: keyframe tracks that move parts of a model, and named events on its
// timeline. A track names a part by its path below the animated object ("" is the object
// itself, "arm/claw" a grandchild) and one property of it.
//
// Position and scale tracks write local values, axis by axis. Rotation tracks are Euler
// degrees applied on top of the rotation the part had when the animator bound it, so a
// game component may set a part's pose once and a clip wiggles it from there.
// Custom tracks hand their value to a setter (a material float, an alpha, a light).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace gw {

class GameObject;

enum class AnimProperty {
    PositionX, PositionY, PositionZ,       // local position, per axis
    RotationX, RotationY, RotationZ,       // Euler degrees over the bound rotation (pitch, yaw, roll)
    ScaleX, ScaleY, ScaleZ,                // local scale, per axis
    Custom,                                // a setter of the track's own
};

using AnimSetter = std::function<void(GameObject& part, float value)>;

struct AnimationTrack {
    std::string path;                      // part below the animated object; "" for the object
    AnimProperty property = AnimProperty::PositionY;
    AnimationCurve curve;
    std::string customName;                // identifies a custom track across clips (for blending)
    AnimSetter setter;                     // Custom only
};

struct AnimationEvent {
    float time = 0.0f;                     // seconds into the clip
    std::string name;                      // handed to the animator's onEvent listeners
    float value = 0.0f;                    // an optional parameter
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;                   // seconds of one cycle
    bool loop = false;                     // wrap at the end instead of holding the last pose
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;    // kept sorted by time

    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);

    AnimationClip& Track(std::string path, AnimProperty property, AnimationCurve curve);   // add a track
    AnimationClip& Custom(std::string path, std::string customName, AnimSetter setter, AnimationCurve curve);
    AnimationClip& Event(float time, std::string name, float value = 0.0f);                // add an event
    float SampleTime(float seconds) const;   // the clip time for seconds of play (wrapped or held)
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace gw
