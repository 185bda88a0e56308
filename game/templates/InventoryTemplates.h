#pragma once
// InventoryTemplates: the HUD's cargo display: under the purse, a row per cargo kind (its
// picture and count on a dark backing) that shows for a few seconds whenever a count or the
// gold changes, and whose count blinks red when a purchase lacked that kind.
namespace gw {

class InventoryResourcesList;
class Transform;

namespace InventoryTemplates {
inline constexpr const char* kRow = "hud_cargo_row";
InventoryResourcesList* Build(Transform* hud);   // "HUD/CargoList"
}  // namespace InventoryTemplates

}  // namespace gw
