#pragma once
// PlaySound: a sound for interface wiring (a button, an animation event) through the
// scene's sound manager; without a manager it plays nothing.
#include <memory>

#include "engine/scene/Component.h"

namespace gw {

class AudioClip;

class PlaySound : public Component {
public:
    std::shared_ptr<AudioClip> defaultClip;

    void Play(const std::shared_ptr<AudioClip>& clip);
    void PlayDefault() { Play(defaultClip); }
    void PlayClick();
};

}  // namespace gw
