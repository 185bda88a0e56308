#pragma once
#include <memory>
// DoActionOnEvent: turns its own life cycle and a countdown into editor-bound actions.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class AudioClip;

class DoActionOnEvent : public Component {
public:
    Action on_start, on_enable, on_disable;
    float timeout = 0.0f;                   // seconds; 0 or less never times out
    bool unscaledtime = false;              // count in real time
    bool reset_time_when_enabled = false;   // re-arm at each enabling
    Action on_timeout;
    float time = 0.0f;                      // the running countdown
    bool is_visible = false;                // whether it counts itself enabled

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTimeOut();                       // raise on_timeout now
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);   // through the sound manager, if there is one
};

}  // namespace gw
