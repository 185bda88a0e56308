/*
 * Reads ui.json into a UiContent held in the run's state, on the first Get of a run or whenever
 * Load is called. Load fills a local object, checks it and publishes it only at the end, so an
 * error thrown on the way leaves the state as it was. Each figure is read together with its range
 * and the path of the object that holds it.
 */
#include "game/ui/UiContent.h"

#include "engine/core/RunContext.h"
#include "game/core/Content.h"

namespace gw {
namespace {
constexpr const char* kFile = "ui.json";

struct UiContentState {
    bool loaded = false;
    UiContent ui;
};
}  // namespace

void UiContent::Load() {
    nlohmann::json root = Content::LoadFile(kFile);
    UiContent u;
    // The last argument is the path of the enclosing object: empty at the root, then longer with
    // each level, as in "sea_hud.edge_markers" below.
    const auto& w = Content::Field(root, "windows", kFile, "");
    u.windowShow = Content::Float(w, "time_show", {0.05f, 5.0f}, kFile, "windows");
    u.windowHide = Content::Float(w, "time_hide", {0.05f, 5.0f}, kFile, "windows");
    const auto& t = Content::Field(root, "transition", kFile, "");
    u.transitionCover = Content::Float(t, "cover_seconds", {0.05f, 5.0f}, kFile, "transition");
    u.transitionUncover = Content::Float(t, "uncover_seconds", {0.05f, 5.0f}, kFile, "transition");
    const auto& p = Content::Field(root, "preloader", kFile, "");
    u.preloaderLoadSpeed = Content::Float(p, "load_speed", {0.05f, 100.0f}, kFile, "preloader");
    const auto& r = Content::Field(root, "repeat_button", kFile, "");
    u.repeatDelay = Content::Float(r, "delay_before_start_repeating", {0.05f, 10.0f}, kFile, "repeat_button");
    u.repeatTicksToMaxSpeed = Content::Float(r, "repeat_ticks_before_max_speed", {1.0f, 1000.0f}, kFile, "repeat_button");
    u.repeatPeriodStart = Content::Float(r, "repeat_period_start", {0.01f, 10.0f}, kFile, "repeat_button");
    u.repeatPeriodEnd = Content::Float(r, "repeat_period_end", {0.01f, 10.0f}, kFile, "repeat_button");
    const auto& hud = Content::Field(root, "sea_hud", kFile, "");
    const auto& em = Content::Field(hud, "edge_markers", kFile, "sea_hud");
    u.edgeMarkerRange = Content::Float(em, "range", {1.0f, 10000.0f}, kFile, "sea_hud.edge_markers");
    u.edgeMarkerCount = Content::Int(em, "count", {0, 32}, kFile, "sea_hud.edge_markers");
    u.edgeMarkerInset = Content::Float(em, "inset", {0.0f, 300.0f}, kFile, "sea_hud.edge_markers");
    const auto& name = Content::Field(hud, "island_name", kFile, "sea_hud");
    u.islandNameMargin = Content::Float(name, "margin", {0.0f, 2000.0f}, kFile, "sea_hud.island_name");
    u.islandNameFadeSpeed = Content::Float(name, "fade_speed", {0.1f, 100.0f}, kFile, "sea_hud.island_name");
    const auto& fb = Content::Field(hud, "follow_buttons", kFile, "sea_hud");
    u.followInsetLeft = Content::Float(fb, "left", {0.0f, 1000.0f}, kFile, "sea_hud.follow_buttons");
    u.followInsetBottom = Content::Float(fb, "bottom", {0.0f, 1000.0f}, kFile, "sea_hud.follow_buttons");
    u.followInsetRight = Content::Float(fb, "right", {0.0f, 1000.0f}, kFile, "sea_hud.follow_buttons");
    u.followInsetTop = Content::Float(fb, "top", {0.0f, 1000.0f}, kFile, "sea_hud.follow_buttons");
    u.followGapBelowTopStack = Content::Float(fb, "gap_below_top_stack", {0.0f, 200.0f}, kFile, "sea_hud.follow_buttons");
    const auto& in = Content::Field(root, "intro", kFile, "");
    u.introSeconds = Content::Float(in, "seconds", {1.0f, 60.0f}, kFile, "intro");
    u.introSide = Content::Float(in, "side", {5.0f, 200.0f}, kFile, "intro");
    u.introFrom = Content::Float(in, "from", {-500.0f, 500.0f}, kFile, "intro");
    u.introTo = Content::Float(in, "to", {-500.0f, 500.0f}, kFile, "intro");
    u.introHullSteps = Content::Int(in, "hull_steps", {0, 75}, kFile, "intro");
    const auto& cues = Content::Array(in, "cues", kFile, "intro");
    // Cues are stored in the order of the file; nothing here sorts them by time.
    for (size_t i = 0; i < cues.size(); ++i) {
        // The index counts from 0, so the second cue is named "intro.cues[1]".
        std::string path = "intro.cues[" + std::to_string(i) + "]";
        IntroCue c;
        // The upper bound is the length read above, so introSeconds has to be read before the
        // cues. In an introduction of 7 seconds a cue at 8 is out of range.
        c.at = Content::Float(cues[i], "at", {0.0f, u.introSeconds}, kFile, path);
        // "fire" is looked for first, so a cue with both keys becomes a volley and its "hp" is
        // ignored.
        if (Content::Has(cues[i], "fire")) {
            c.kind = "fire";
            // Read as an integer so that a group index is whole, then stored as a float because
            // value also carries the share of hit points.
            c.value = static_cast<float>(Content::Int(cues[i], "fire", {0, 3}, kFile, path));
        } else if (Content::Has(cues[i], "hp")) {
            c.kind = "hp";
            c.value = Content::Float(cues[i], "hp", {0.0f, 1.0f}, kFile, path);
        } else {
            throw ContentError(kFile, path, "needs \"fire\": group index or \"hp\": share of hit points");
        }
        u.introCues.push_back(c);
    }
    // Each period passes its own range, but only this check compares them: a start of 0.2 with an
    // end of 0.5 is refused. Equal values pass, and in RepeatableButton's formula they give a step
    // of 0, a steady pace.
    if (u.repeatPeriodEnd > u.repeatPeriodStart)
        throw ContentError(kFile, "repeat_button.repeat_period_end", "must not be longer than repeat_period_start");
    UiContentState& s = RunState<UiContentState>();
    // The whole object is replaced in place, so a reference obtained from Get earlier in the run
    // shows the new values after another Load.
    s.ui = u;
    s.loaded = true;
}

void UiContent::EnsureLoaded() {
    // The flag is set only after a complete load, so if the first one throws, the next call tries
    // again.
    if (!RunState<UiContentState>().loaded) Load();
}

const UiContent& UiContent::Get() {
    EnsureLoaded();
    return RunState<UiContentState>().ui;
}

}  // namespace gw
