#pragma once
// DoActionOnCustomEvent: runs its actions when the hub casts the custom event eventId.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

// An action that takes the custom event's value.
class EventWParam : public Event<int32_t> {};

class DoActionOnCustomEvent : public Component {
public:
    std::string eventId;                 // exact, case-sensitive
    Action onEvent;
    EventWParam onEventWParam;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCustomEvent(const std::string& id, int32_t value);
    EventToken token_ = 0;
};

}  // namespace gw
