#pragma once
// FlagPreviewTemplates: flags to put in the interface and in the world. An interface flag
// is the cloth picture with the emblem over it (PlayersFlagPreviewImages); a 3D flag on a
// pole flies the player's flag (PlayersFlagPreviewMaterials) or a faction's.
//
//   auto* flag = FlagPreviewTemplates::Image(parent, "Flag", UiAnchors::TopLeft({10, -10}), {60, 40}, false);
//   flag->SetFaction(island->GetActualFaction());    // any faction's flag
//   FlagPreviewTemplates::Image(parent, "MyFlag", UiAnchors::Center(), {180, 120});   // the player's, live
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiFactory.h"

namespace gw {

class Faction;
class GameObject;
class PlayersFlagPreviewImages;
class PlayersFlagPreviewMaterials;
class Transform;

namespace FlagPreviewTemplates {
// An interface flag of the given size; its emblem is a square of 80 % of the flag's height.
// isPlayersFlag: follows the player's flag settings; ignoreAlpha: keeps the images' alpha
// when coloured (for flags on panels that fade).
PlayersFlagPreviewImages* Image(Transform* parent, const std::string& name, const UiAnchors& at, Vector2 size,
                                bool isPlayersFlag = true, bool ignoreAlpha = false);

// A flag of `width` on a pole of `height`, standing at the parent's origin. With a faction it
// flies that faction's flag as it is now; without one the player's, following the settings.
GameObject* Pole(Transform* parent, const std::string& name, Vector3 at, float height, float width,
                 const Faction* faction = nullptr);
}  // namespace FlagPreviewTemplates

}  // namespace gw
