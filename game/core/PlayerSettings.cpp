/*
 * Hands out the run's settings table and translates a parameter number into the stored integer
 * behind it. The numbers reach into two places: flag, character and helper values sit in this
 * table, while ship parts and ship colours belong to ShipPlayersParams. Callers get the live value
 * object, so a set through it is cached, written and announced like a direct one.
 */
#include "game/core/PlayerSettings.h"

#include "engine/core/RunContext.h"
#include "game/ship/ShipPlayersParams.h"

namespace gw {

PlayerSettings::Table& PlayerSettings::Get() { return RunState<Table>(); }

// Takes a plain int, so any number may arrive and the caller must check for null. For example, 20
// gives the Hull of ShipPlayersParams, 61 gives helper1Hull and 32 gives null.
PlayerDataValueInt* PlayerSettings::GetStorageIntByType(int t) {
    Table& s = Get();
    switch (t) {
        case PT_FLAG_COLOR: return &s.flagColor;
        case PT_FLAG_DETAIL: return &s.flagDetail;
        case PT_FLAG_DETAIL_COLOR: return &s.flagDetailColor;
        case PT_FLAG_ICON: return &s.flagIcon;
        case PT_FLAG_ICON_COLOR: return &s.flagIconColor;
        case PT_CHARACTER_HEAD: return &s.characterHead;
        case PT_CHARACTER_HAIR: return &s.characterHair;
        case PT_CHARACTER_TORSO: return &s.characterTorso;
        case PT_CHARACTER_LEGS: return &s.characterLegs;
        case PT_CHARACTER_MODEL: return &s.characterModel;
        case PT_CHARACTER_HAIR_COLOR: return &s.characterHairColor;
        case PT_CHARACTER_SKIN_COLOR: return &s.characterSkinColor;
        case PT_CHARACTER_TORSO_COLOR: return &s.characterTorsoColor;
        case PT_CHARACTER_LEGS_COLOR: return &s.characterLegsColor;
        case PT_SHIP_HULL: return &ShipPlayersParams::Get().Hull;
        case PT_SHIP_SAILS: return &ShipPlayersParams::Get().Sails;
        case PT_SHIP_CONTROLS: return &ShipPlayersParams::Get().Controls;
        case PT_SHIP_CANNONS: return &ShipPlayersParams::Get().Cannons;
        case PT_SHIP_FISHING: return &ShipPlayersParams::Get().Fishing;
        case PT_CHARACTER_WPN_MELEE: return &s.characterWpnMelee;
        case PT_CHARACTER_WPN_DIST: return &s.characterWpnDist;
        case PT_CHARACTER_WIN_DANCE: return &s.characterWinDance;
        case PT_CHARACTER_CHARISMA: return &s.characterCharisma;
        case PT_SHIP_COLOUR_SAILS: return &ShipPlayersParams::Get().ColourSails;
        case PT_SHIP_COLOUR_HULL1: return &ShipPlayersParams::Get().ColourHull1;
        case PT_SHIP_COLOUR_HULL2: return &ShipPlayersParams::Get().ColourHull2;
        case PT_HELPER1_HULL: return &s.helper1Hull;
        case PT_HELPER2_HULL: return &s.helper2Hull;
        default: return nullptr;  // PT_CHARACTER_GRENADES, PT_UNUSED and unknown numbers
    }
}

}  // namespace gw
