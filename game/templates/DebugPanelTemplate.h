#pragma once
// DebugPanelTemplate: the developers' debug panel of the sea scene ("DebugPanel", opened with
// F10) and its wipe confirmation ("DebugWipe"). Built only when DebugTools::Allowed().
namespace gw {

class DebugPanel;

namespace DebugPanelTemplate {
DebugPanel* Build();   // null when the debug tools are not allowed in this run
}  // namespace DebugPanelTemplate

}  // namespace gw
