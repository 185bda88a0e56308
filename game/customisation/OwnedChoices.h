#pragma once
// OwnedChoices: the player's looks (flag colour, emblem, emblem colour, sails, hull, stripe)
// never keep an item that was not paid for. An editor stores a locked item at once to preview
// it and puts the last owned choice back when it closes; a run that ends with the editor open
// (killed, crashed) leaves the preview stored. So each look also remembers its last owned
// choice under its own key plus "_owned", and on start a stored choice that is not owned goes
// back to it (or to the catalogue's first owned item when there is none yet).
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/customisation/ItemsFactory.h"

namespace gw::OwnedChoices {

// The key of a look's last owned choice: "flag_clr" -> "flag_clr_owned".
inline std::string LastOwnedKey(const PlayerDataValueInt& setting) { return setting.paramName + "_owned"; }

// Notes an owned choice (written only when it changes).
inline void Remember(const PlayerDataValueInt& setting, int32_t index) {
    const std::string key = LastOwnedKey(setting);
    if (PlayerData::GetInt(key, index ^ 1) != index) PlayerData::SetInt(key, index);   // absent reads as another
}

// The choice to keep for a stored one: itself when owned, else the remembered last owned
// choice, else the catalogue's first owned item; owned(i) is the ownership rule to apply.
template <typename T, typename Owned>
int32_t OwnedOr(const ItemsFactory<T>& f, PlayerDataValueInt& setting, Owned owned) {
    const int32_t stored = setting.value();
    if (owned(stored)) return stored;
    const int32_t last = PlayerData::GetInt(LastOwnedKey(setting), stored);
    if (f.ContainsKey(last) && owned(last)) return last;
    for (const auto& d : f.GetAllItems())
        if (owned(d.index)) return d.index;
    return stored;
}

// Puts back the last owned choice when the stored one is not owned; true when it did.
template <typename T>
bool Restore(const ItemsFactory<T>& f, PlayerDataValueInt& setting) {
    const int32_t keep = OwnedOr(f, setting, [&f](int32_t i) { return f.IsItemBuyed(i); });
    const int32_t stored = setting.value();
    if (keep == stored) return false;
    Log::Info("Looks: {0} = {1} was not bought, back to {2}", setting.paramName, stored, keep);
    setting.SetValue(keep);
    return true;
}

// Every look of the player's ship and flag, with the run's catalogues (on start).
void RestoreAll();

}  // namespace gw::OwnedChoices
