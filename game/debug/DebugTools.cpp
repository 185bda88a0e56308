/*
 * Keeps the debug choices and the wish to wipe in one state for the run. Until Configure is called
 * the option is off and the preview folder empty. A wipe has two halves: RequestWipeAndQuit sets
 * the flag and quits, and FinishWipe acts on it at the close.
 */
#include "game/debug/DebugTools.h"

#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/device/Device.h"
#include "engine/storage/Storage.h"

namespace gw::DebugTools {
namespace {
struct State {
    bool option = false;
    std::string previewDir;
    bool wipe = false;
    bool asRelease = false;
};
State& St() { return RunState<State>(); }
}  // namespace

void Configure(bool allowedByOption, const std::string& previewDir) {
    St().option = allowedByOption;
    St().previewDir = previewDir;
}

bool Allowed() {
#ifndef NDEBUG
    if (!St().asRelease) return true;   // a debug build is a developer's build
#endif
    return St().option;
}

void TreatAsReleaseBuild(bool release) { St().asRelease = release; }

const std::string& PreviewDir() { return St().previewDir; }

void RequestWipeAndQuit() {
    Log::Info("Debug: stored data will be wiped as the game closes");
    St().wipe = true;
    Device::Quit();
}

bool wipeRequested() { return St().wipe; }

bool FinishWipe() {
    if (!St().wipe) return false;
    Storage::Current().DeleteAll();
    // Flushing after the deletion writes the emptied store out before the process ends.
    Storage::Current().Flush();
    Log::Info("Debug: stored data wiped");
    return true;
}

}  // namespace gw::DebugTools
