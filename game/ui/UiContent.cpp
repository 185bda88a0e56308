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
    if (u.repeatPeriodEnd > u.repeatPeriodStart)
        throw ContentError(kFile, "repeat_button.repeat_period_end", "must not be longer than repeat_period_start");
    UiContentState& s = RunState<UiContentState>();
    s.ui = u;
    s.loaded = true;
}

void UiContent::EnsureLoaded() {
    if (!RunState<UiContentState>().loaded) Load();
}

const UiContent& UiContent::Get() {
    EnsureLoaded();
    return RunState<UiContentState>().ui;
}

}  // namespace gw
