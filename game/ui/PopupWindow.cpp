/*
 * Runs each window through showing, shown and hiding, told apart by mode_show and by whether the
 * component is enabled; a shown window has its component off. Show and HideWindow only start a
 * change, and Update carries it to its end and raises the closing events. The per-run state holds
 * the window list, the opening counter and a pause count for scenes without a hub. A window holds
 * at most one pause request, taken in Show and given back after hiding or on destruction.
 */
#include "game/ui/PopupWindow.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameCommon.h"
#include "game/core/SceneInfo.h"
#include "game/environment/SoundsManager.h"

namespace gw {
namespace {
struct PopupWindowState {
    std::vector<PopupWindow*> all;   // entered in Awake, left in OnDestroy
    int pausesWithoutHub = 0;        // pause requests of windows in a scene without a hub
    uint64_t openings = 0;           // counts every opening, to order the open windows
};
PopupWindowState& St() { return RunState<PopupWindowState>(); }
}  // namespace

float PopupWindow::GetScaleUp(float t, float minScale) {
    // Two straight pieces: from a minScale of 0, t = 0.35 gives 0.6, t = 0.7 gives 1.2 and t =
    // 0.85 gives 1.1.
    if (t <= extrashow_time) return Mathf::Lerp(minScale, extrashow_param, t / extrashow_time);
    return Mathf::Lerp(extrashow_param, 1.0f, (t - extrashow_time) / (1.0f - extrashow_time));
}

const std::vector<PopupWindow*>& PopupWindow::All() { return St().all; }

std::vector<PopupWindow*> PopupWindow::OpenWindows() {
    std::vector<PopupWindow*> out;
    for (PopupWindow* w : St().all)
        if (w->IsOpen()) out.push_back(w);
    std::stable_sort(out.begin(), out.end(), [](const PopupWindow* a, const PopupWindow* b) { return a->openedAt_ < b->openedAt_; });
    return out;
}

void PopupWindow::Awake() { St().all.push_back(this); }

void PopupWindow::OnDestroy() {
    if (!RunContext::HasCurrent()) return;
    auto& v = St().all;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    GivePauseBack();
}

RectTransform* PopupWindow::FindWindow() {
    if (!window) window = GetComponent<RectTransform>();
    return window.get();
}

void PopupWindow::SetScale(float s) {
    if (RectTransform* w = FindWindow()) w->transform().SetLocalScale(Vector3(s, s, 1.0f));
}

void PopupWindow::OnEnable() {
    SetScale(min_scale);
    mode_show = true;
    time = 0.0f;
}

void PopupWindow::OnDisable() {
    mode_show = true;
    time = 0.0f;
}

// mode_show counts only while the component is enabled; a shown window is disabled and so is not
// hiding.
bool PopupWindow::IsHiding() const { return isActiveAndEnabled() && !mode_show; }

bool PopupWindow::IsOpen() const { return gameObject().activeInHierarchy() && !IsHiding(); }

void PopupWindow::Show() {
    FindWindow();
    bool wasHiding = IsHiding();
    // Tested before the object is activated, so calling Show on an open window keeps its place in
    // the opening order.
    if (!IsOpen()) openedAt_ = ++St().openings;
    SetEnabled(true);
    gameObject().SetActive(true);
    if (wasHiding) OnEnable();   // a window on its way out grows again from the start
    TakePause();
    on_show.Raise();
    if (play_show_sound)
        if (SoundsManager* m = SoundsManager::manager()) m->PlayWindowShow();
}

void PopupWindow::ShowIfHidden() {
    if (!gameObject().activeInHierarchy() || IsHiding()) Show();
}

void PopupWindow::HideWindow() {
    FindWindow();
    // Enabling a shown window runs OnEnable, which sets up a show from min_scale. Scale, mode and
    // time must therefore be set after this line.
    SetEnabled(true);
    SetScale(1.0f);
    mode_show = false;
    time = 0.0f;
    on_hide.Raise();
}

void PopupWindow::HideWindowAndShow(PopupWindow* other) {
    HideWindow();
    Ref<PopupWindow> next(other);
    // Clearing first means a later request replaces an earlier one. The Ref is tested when the
    // hide ends, as the other window may be gone by then.
    on_hidden_once.Clear();
    on_hidden_once.Subscribe([next] {
        if (next) next->Show();
    });
}

void PopupWindow::HideWindowAndExecute(PopupWindowParams* params) {
    HideWindow();
    Ref<PopupWindowParams> p(params);
    on_hidden_once.Clear();
    on_hidden_once.Subscribe([p] {
        if (p) p->ExecuteOnHide();
    });
}

void PopupWindow::Update() {
    time += Time::unscaledDeltaTime();
    if (mode_show) {
        if (time < time_show) {
            SetScale(GetScaleUp(time / time_show, min_scale));
            return;
        }
        mode_show = false;
        time = 0.0f;
        SetEnabled(false);   // shown: nothing to do per frame
        SetScale(1.0f);
        on_showed.Raise();
        return;
    }
    if (time < time_hide) {
        // Shrinks evenly: 0.1 s into a hide of 0.3 s the scale is about 0.67.
        SetScale(Mathf::Lerp(min_scale, 1.0f, 1.0f - time / time_hide));
        return;
    }
    SetScale(min_scale);
    // A handler of on_hidden may destroy this window, so the Ref is tested before any member is
    // touched again.
    Ref<PopupWindow> self(this);
    gameObject().SetActive(false);
    GivePauseBack();
    on_hidden.Raise();
    if (!self) return;
    // Moved out and emptied before it is raised, so a handler that books a new action on this
    // window does not lose it.
    Action once = std::move(on_hidden_once);
    on_hidden_once = Action{};
    once.Raise();
}

void PopupWindow::TakePause() {
    // pauseHeld_ lets repeated Show calls take a single request, which one GivePauseBack settles.
    if (!pauseGame || pauseHeld_) return;
    pauseHeld_ = true;
    if (SceneInfo* hub = SceneInfo::instance()) {
        pausedWithHub_ = true;
        pausedHub_ = hub;
        hub->Pause();
    } else {
        pausedWithHub_ = false;
        // Only the step from 0 to 1 pauses; with two such windows open, the game resumes when the
        // second one gives back.
        if (St().pausesWithoutHub++ == 0) GameCommon::Pause();
    }
}

void PopupWindow::GivePauseBack() {
    if (!pauseHeld_) return;
    pauseHeld_ = false;
    if (pausedWithHub_) {
        // The request goes back to the hub that took it, even if another is current now.
        if (SceneInfo* hub = pausedHub_.get()) {
            hub->Unpause();
        } else if (!SceneInfo::instance() && RunContext::HasCurrent()) {
            // The hub went with its scene; the game must not stay frozen in the next one.
            GameCommon::Unpause();
        }
        pausedHub_ = nullptr;
        return;
    }
    if (RunContext::HasCurrent() && --St().pausesWithoutHub <= 0) {
        St().pausesWithoutHub = 0;
        GameCommon::Unpause();
    }
}

}  // namespace gw
