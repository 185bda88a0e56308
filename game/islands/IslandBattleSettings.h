#pragma once
// IslandBattleSettings: what the sea scene hands to the separate island attack scene (the
// island's id and defence skill), kept in run state so that it survives the scene change,
// and the attack scene's way back.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace gw {

class IslandBattleSettings : public Component {
public:
    static const std::string& islandId();        // "tst" until set
    static void SetIslandId(const std::string& id);
    static int32_t defendersSkill();             // 0 until set
    static void SetDefendersSkill(int32_t skill);

    void SetSuccessFlag(bool success);           // stored bool "island_a_" + islandId
    void LoadMainScene();                        // end the pause, time scale 1, load "main"
};

}  // namespace gw
