#pragma once
// ActionSounds: a scene action that plays a clip once through the scene's sound manager.
#include <memory>

#include "engine/scene/Component.h"

namespace gw {

class AudioClip;

class ActionSounds : public Component {
public:
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);   // nothing without a sound manager
};

}  // namespace gw
