#pragma once
// Templates of loot and floating lines: the thrown cargo, gold and repair pick-ups, and the
// "+N" line with and without an icon.
namespace gw {
class Template;
namespace LootTemplates {
void Register();                       // add the templates to the run's catalogue
const Template* Cargo();               // "pickup_cargo"
const Template* Gold();                // "pickup_gold"
const Template* Repair();              // "pickup_hp"
const Template* PopupText();           // "popup_text"
const Template* PopupTextWithIcon();   // "popup_text_icon"
}  // namespace LootTemplates
}  // namespace gw
