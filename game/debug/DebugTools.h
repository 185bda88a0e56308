#pragma once
// DebugTools: whether the developers' debug panel may be opened in this run (always in a
// debug build; in a release build only with --debug), where it puts island previews, and the
// wipe of the stored data, which happens as the game closes so nothing is written after it.
#include <string>

namespace gw::DebugTools {

void Configure(bool allowedByOption, const std::string& previewDir);   // the command line's say
bool Allowed();                           // a debug build, or --debug
void TreatAsReleaseBuild(bool release);   // tests: judge as a release build would (for this run)
const std::string& PreviewDir();          // where island previews go ("" : previews/ here)
void RequestWipeAndQuit();                // the game closes and its stored data is then deleted
bool wipeRequested();
bool FinishWipe();                        // at the close: deletes everything stored when asked; true if it did

}  // namespace gw::DebugTools
