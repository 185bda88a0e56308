/*
 * Looks up the player's stored value that controlType selects.
 */
#include "game/economy/CargoResourceLimited.h"

#include "game/core/PlayerSettings.h"

namespace gw {
PlayerDataValueInt* CargoResourceLimited::GetControlStorage() const {
    return PlayerSettings::GetStorageIntByType(controlType);
}
}  // namespace gw
