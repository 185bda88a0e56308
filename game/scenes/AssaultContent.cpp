/*
 * Reads the assault's distances from its JSON file and keeps them in the run's state. Get loads
 * them on first use, while Load reads the file again whenever it is called.
 */
#include "game/scenes/AssaultContent.h"

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {
namespace {
struct AssaultState {
    bool loaded = false;
    AssaultContent content;
};
}  // namespace

void AssaultContent::Load() {
    const char* file = kFile;
    nlohmann::json root = Content::LoadFile(file);
    // Filled aside and stored only after the checks, so a failed load leaves the earlier content
    // in place.
    AssaultContent c;
    c.attackZoneExtra = Content::Float(root, "attackZoneExtra", {0.0f, 1000.0f}, file, "");
    c.startBeyondZone = Content::Float(root, "startBeyondZone", {0.0f, 1000.0f}, file, "");
    c.borderBeyondZone = Content::Float(root, "borderBeyondZone", {50.0f, 5000.0f}, file, "");
    c.borderWidth = Content::Float(root, "borderWidth", {0.5f, 100.0f}, file, "");
    // The ranges alone would allow a start at 60 with a border at 50; equal values are refused
    // too.
    if (c.borderBeyondZone <= c.startBeyondZone)
        throw ContentError(file, "borderBeyondZone", "must lie beyond startBeyondZone, or the ship starts outside the border");
    AssaultState& s = RunState<AssaultState>();
    s.content = c;
    s.loaded = true;
}

void AssaultContent::EnsureLoaded() {
    if (!RunState<AssaultState>().loaded) Load();
}

const AssaultContent& AssaultContent::Get() {
    EnsureLoaded();
    return RunState<AssaultState>().content;
}

}  // namespace gw
