#pragma once
// ParamEditorTemplates: the editors of the ship's looks in the island menu. A row is a label,
// a clipped strip of tiles (ParamColorsEditor or ParamIconsEditor) and its buy block at the
// row's top right; the flag window holds the flag colour, the emblem and the emblem colour
// with a large preview of the flag and arrows that step through the emblems; the colours
// window holds the sails and the two hull colours.
//
//   Windows/FlagWindow/Box/Body/<Row>/Strip/Items/Item<index>   a tile (Row: FlagColour, Emblem, EmblemColour)
//   Windows/FlagWindow/Box/Body/<Row>/Buy/Button                its buy block's button
//   Windows/FlagWindow/Box/Body/Preview/EmblemLeft|EmblemRight  the emblem arrows
//   Windows/ColoursWindow/Box/Body/<Row>/...                    Row: Sails, Hull, Stripe
#include <string>

#include "game/templates/WindowTemplates.h"

namespace gw {

class Button;
class ColorsFactory;
class IconsFactory;
class ParamBuyBlock;
class ParamColorsEditor;
class ParamIconsEditor;
class ParamLeftRightEditor;
class PlayersFlagPreviewImages;
class Transform;

struct FlagEditorParts {
    WindowParts window;
    PlayersFlagPreviewImages* preview = nullptr;   // the player's flag, live
    ParamColorsEditor* colour = nullptr;           // the flag's colour
    ParamIconsEditor* emblem = nullptr;
    ParamColorsEditor* emblemColour = nullptr;
    ParamLeftRightEditor* stepper = nullptr;       // the arrows beside the preview
    Button* left = nullptr;
    Button* right = nullptr;
};

struct ColoursEditorParts {
    WindowParts window;
    ParamColorsEditor* sails = nullptr;
    ParamColorsEditor* hull = nullptr;             // the planks
    ParamColorsEditor* stripe = nullptr;           // the painted stripe
};

namespace ParamEditorTemplates {
inline constexpr const char* kColourTile = "param_colour_tile";
inline constexpr const char* kIconTile = "param_icon_tile";
inline constexpr float kStripWidth = 366.0f;       // the visible strip, canvas units

void Register();                                   // the two tile templates, once per run

// A row of an editor under parent: label, strip and buy block. The catalogue must outlive it.
ParamColorsEditor* ColoursRow(Transform* parent, const std::string& name, const std::string& labelKey,
                              const ColorsFactory* catalogue, int paramType);
ParamIconsEditor* IconsRow(Transform* parent, const std::string& name, const std::string& labelKey,
                           const IconsFactory* catalogue, int paramType);

FlagEditorParts FlagWindow();                      // hidden, docked at the left of the screen
ColoursEditorParts ColoursWindow();                // hidden, docked at the left of the screen
}  // namespace ParamEditorTemplates

}  // namespace gw
