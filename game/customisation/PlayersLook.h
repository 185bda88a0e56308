#pragma once
// PlayersLook: where the ship's looks find the player: the player's faction (the hub's, or
// the run's where there is no hub) and the hub's sail and hull palettes.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace gw {

class ColorsFactory;
class Faction;
class MeshRenderer;
class PlayerDataValueInt;

namespace PlayersLook {
Faction* PlayersFaction();                     // may be null before the factions are loaded
bool IsPlayers(const Faction* f);              // f is the player's faction (by identity)
const ColorsFactory* SailsPalette();           // the live hub's sails palette, or null
const ColorsFactory* HullPalette();            // the live hub's hull palette, or null

// The five stored flag settings: colour, detail, detail colour, emblem, emblem colour.
PlayerDataValueInt* FlagSetting(int i);        // i in 0..4
inline constexpr int kFlagSettings = 5;

// A flag's emblem layers: each gets an own material with the emblem's picture and colour,
// and is hidden while the emblem has no picture.
void PaintEmblem(const std::vector<Ref<MeshRenderer>>& layers, const std::string& emblem, const Color& colour);
}  // namespace PlayersLook

// Listens to several stored values at once and lets them all go together.
class StoredValuesListener {
public:
    ~StoredValuesListener() { Clear(); }
    void Listen(PlayerDataValueInt* value, Event<>::Fn fn);   // null values are skipped
    void ListenToFlag(const Event<>::Fn& fn);                 // the five flag settings
    void Clear();
    bool empty() const { return tokens_.empty(); }

private:
    struct Held {
        PlayerDataValueInt* value;
        EventToken token;
    };
    std::vector<Held> tokens_;
};

}  // namespace gw
