#pragma once
// PopupWindow: opens and closes every window of the game. Showing grows the window from a
// speck past its size (120 %) and lets it settle at 100 %; hiding shrinks it away and then
// deactivates its object. The animations run on real time, so a window that pauses the
// game still animates.
//
// Windows that should stop the game while they are open set `pauseGame`: the request is
// taken when the window starts showing and given back once it has hidden (or if it dies
// open), through the scene hub's pause counter.
//
// Every PopupWindow is listed from its first activation to its destruction (`All`), so
// tools and the state line can name the open ones (`OpenWindows`, in the order they opened).
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class RectTransform;
class PopupWindowParams;
class SceneInfo;

class PopupWindow : public Component {
public:
    static constexpr float extrashow_param = 1.2f;   // the overshoot scale of a show
    static constexpr float extrashow_time = 0.7f;    // share of the show spent growing to the overshoot

    Ref<RectTransform> window;      // the rectangle that is scaled; the object's own when unset
    float time_show = 0.5f;         // seconds (real time)
    float time_hide = 0.3f;         // seconds (real time)
    float min_scale = 0.001f;       // the scale of a closed window
    float time = 0.0f;              // seconds since the current animation started
    bool mode_show = true;          // true: showing, false: hiding
    bool play_show_sound = false;   // the sound manager's window sound on Show
    bool pauseGame = false;         // the game is paused while the window is open

    Action on_show;                 // Show was called
    Action on_showed;               // the show animation ended
    Action on_hide;                 // HideWindow was called
    Action on_hidden;               // the window has hidden (object deactivated)
    Action on_hidden_once;          // raised after on_hidden at the end of the next hide, then dropped

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Show();                                   // activate and play the show animation
    void ShowIfHidden();                           // Show unless the window is showing or shown
    void HideWindow();                             // play the hide animation, then deactivate
    void HideWindowAndShow(PopupWindow* other);    // hide, then show other once hidden
    void HideWindowAndExecute(PopupWindowParams* params);   // hide, then raise params' on_hide

    bool IsOpen() const;      // active and not on its way out (showing or shown)
    bool IsHiding() const;    // the hide animation is running

    static float GetScaleUp(float t, float minScale);   // show curve: minScale -> 1.2 -> 1
    static const std::vector<PopupWindow*>& All();      // every window that has been active and still exists
    static std::vector<PopupWindow*> OpenWindows();     // the open ones, the one opened last at the end

private:
    RectTransform* FindWindow();
    void SetScale(float s);
    void TakePause();
    void GivePauseBack();

    uint64_t openedAt_ = 0;    // order of the last opening
    bool pauseHeld_ = false;
    bool pausedWithHub_ = false;
    Ref<SceneInfo> pausedHub_;
};

// A hook for HideWindowAndExecute: what to do once a window has hidden.
class PopupWindowParams : public Component {
public:
    Action on_hide;
    void ExecuteOnHide() { on_hide.Raise(); }
};

}  // namespace gw
