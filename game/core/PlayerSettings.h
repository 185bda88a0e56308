/*
 * Gathers the settings in one table for the run, each stored value bound to its own key. A value
 * loads when it is first read and writes through when assigned, so building the table reads
 * nothing from the store. Integer settings can also be reached by a ParamType number, for code
 * that holds only the number of a setting.
 */
#pragma once
// PlayerSettings: the general stored player settings, built on first use for the run.
#include "game/core/PlayerDataValueBool.h"
#include "game/core/IngameTime.h"
#include "game/core/PlayerDataValueInt.h"
#include "game/core/PlayerDataValueTime.h"

namespace gw {

class PlayerSettings {
public:
    // The numbers are written out and leave gaps between groups, so an entry can be added without
    // shifting the others.
    enum ParamType : int {
        PT_FLAG_COLOR = 0,
        PT_FLAG_DETAIL = 1,
        PT_FLAG_DETAIL_COLOR = 2,
        PT_FLAG_ICON = 3,
        PT_FLAG_ICON_COLOR = 4,
        PT_CHARACTER_HEAD = 10,
        PT_CHARACTER_HAIR = 11,
        PT_CHARACTER_TORSO = 12,
        PT_CHARACTER_LEGS = 13,
        PT_CHARACTER_MODEL = 14,
        PT_CHARACTER_HAIR_COLOR = 15,
        PT_CHARACTER_SKIN_COLOR = 16,
        PT_CHARACTER_TORSO_COLOR = 17,
        PT_CHARACTER_LEGS_COLOR = 18,
        // Table has no field for 20 to 24, 32 or 50 to 52, so do not count on a non-null pointer
        // for every ParamType.
        PT_SHIP_HULL = 20,
        PT_SHIP_SAILS = 21,
        PT_SHIP_CONTROLS = 22,
        PT_SHIP_CANNONS = 23,
        PT_SHIP_FISHING = 24,
        PT_CHARACTER_WPN_MELEE = 30,
        PT_CHARACTER_WPN_DIST = 31,
        PT_CHARACTER_GRENADES = 32,
        PT_CHARACTER_WIN_DANCE = 40,
        PT_CHARACTER_CHARISMA = 41,
        PT_SHIP_COLOUR_SAILS = 50,
        PT_SHIP_COLOUR_HULL1 = 51,
        PT_SHIP_COLOUR_HULL2 = 52,
        PT_HELPER1_HULL = 61,
        PT_HELPER2_HULL = 62,
        PT_UNUSED = 255,
    };

    // The strings are the storage keys: change one and the value saved under the old key is no
    // longer found, so the default is read instead.
    struct Table {
        PlayerDataValueBool isFireZoneRenderEnabled{"fzrEnabled"};
        PlayerDataValueBool isSoundMuted{"soundMuted"};
        PlayerDataValueBool isMusicMuted{"musicMuted"};
        // The three flag colours default to 0, 1 and 2, so an unsaved flag starts with a different
        // index for base, detail and icon.
        PlayerDataValueInt flagColor{"flag_clr", 0};
        PlayerDataValueInt flagDetail{"flag_detail", 0};
        PlayerDataValueInt flagDetailColor{"flag_detail_clr", 1};
        PlayerDataValueInt flagIcon{"flag_icon", 0};
        PlayerDataValueInt flagIconColor{"flag_icon_clr", 2};
        PlayerDataValueInt characterModel{"chr_model", 0};
        PlayerDataValueInt characterHead{"chr_head", 0};
        PlayerDataValueInt characterHair{"chr_hair", 0};
        PlayerDataValueInt characterHairColor{"chr_hair_clr", 0};
        PlayerDataValueInt characterTorso{"chr_torso", 0};
        PlayerDataValueInt characterTorsoColor{"chr_torso_clr", 0};
        PlayerDataValueInt characterLegs{"chr_legs", 0};
        PlayerDataValueInt characterLegsColor{"chr_legs_clr", 0};
        PlayerDataValueInt characterSkinColor{"chr_skin_clr", 0};
        PlayerDataValueInt characterWinDance{"chr_win_dance", 0};
        PlayerDataValueInt characterCharisma{"chr_charisma", 0};
        PlayerDataValueInt characterWpnMelee{"chr_wpn1", 0};
        PlayerDataValueInt characterWpnDist{"chr_wpn2", 0};
        // The count has no ParamType; only the two hulls below it do, as 61 and 62.
        PlayerDataValueInt helpersCount{"hlp_count", 0};
        PlayerDataValueInt helper1Hull{"hlp1_hull", 0};
        PlayerDataValueInt helper2Hull{"hlp2_hull", 0};
        // The daily reward's next due moment, at most a day away.
        PlayerDataValueTime dailyRewardTimeout{"dailyTimer", 0, [] { return IngameTime::Now() + 86400; }};
        PlayerDataValueInt difficulty{"difficulty", 1};     // 0 Easy, 1 Normal, 2 Hard (game/core/Difficulty.h)
        bool IsRateAllowed = true;                   // not stored
    };

    // Keep the result by reference: every stored value has its own cache, so a copy would miss
    // later writes to the original.
    static Table& Get();                                          // the run's table
    // Takes a plain int, so a number outside the enum can be passed; test the result before use.
    static PlayerDataValueInt* GetStorageIntByType(int paramType);  // the value of a ParamType, may be null
};

}  // namespace gw
