#pragma once
// IslandCargoListTimer: the markets' restock clock. One period (cargoReloadTimeout seconds
// of wall-clock time, also while the game is closed) ends at the stored moment
// "island_tend"; when it runs out the refresh generation "island_rc" goes up by one and
// every island stock refills on its next read (CargoResourceCounterIsland). However long
// the game stayed closed, a launch advances the generation by exactly one.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerDataValueTime.h"

namespace gw {

class IslandCargoListTimer : public Component {
public:
    // --- editor fields ---
    int32_t cargoReloadTimeout = 600;                         // seconds of one market period

    // --- stored ---
    // Clock second at which the period ends: one period away at most.
    PlayerDataValueTime timerEndValue{"island_tend", 0, [this] { return IngameTime::Now() + cargoReloadTimeout; }};

    // --- shared by the whole game ---
    static PlayerDataValueInt& resetCounter();                // "island_rc": the refresh generation
    static float timeleft();                                  // seconds left in the period
    static void SetTimeleft(float seconds);
    static Event<int32_t>& onTimerReset();                    // the new generation, a frame after each refresh
    static void ResetTimer();                                 // end the period now; the refresh follows next frame

    void Awake() override;
    void Update() override;

private:
    void Check();
    Routine CastReset();
};

}  // namespace gw
