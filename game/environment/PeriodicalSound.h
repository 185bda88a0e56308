#pragma once
// PeriodicalSound: plays its object's audio source now and then (a bell buoy, gulls' cries),
// after random waits of game time between periodMin and periodMax, and raises onSound each time.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class PeriodicalSound : public Component {
public:
    float periodMin = 60.0f;   // seconds of game time
    float periodMax = 90.0f;
    Action onSound;

    void OnEnable() override;

private:
    Routine Repeat();
    RoutineHandle running_;
};

}  // namespace gw
