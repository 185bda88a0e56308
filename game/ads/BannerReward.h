#pragma once
// BannerReward: the window that runs one rewarded advertisement, made by AdsBanner for each
// request and gone when it is done. It shows its loading panel, asks the service for an
// advertisement and shows it as soon as it has loaded; a failed load or show leaves its
// error panel up until the player closes it (its button, or the back key). While it is
// active the game is silent and paused; once it deactivates (the advertisement closed, or
// the player closed an error panel) it destroys itself and raises onDestroyed, whatever the
// outcome. onSuccess comes first when the reward was granted.
//
// The panels sit on a canvas above the screen transition, so a journey's curtain never
// hides them.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/services/Advertising.h"

namespace gw {

class GameObject;
class SceneInfo;

class BannerReward : public Component {
public:
    enum WndType { WND_NONE = -1, WND_LOADING = 0, WND_ERROR_LOAD = 1, WND_ERROR_SHOW = 2 };

    // --- editor fields ---
    std::string id_android = "gullwake-rewarded-android";   // the ad unit used here
    std::string id_ios = "gullwake-rewarded-ios";
    Ref<GameObject> wnd_loading, wnd_error_loading, wnd_error_show;
    Action on_success;                  // the reward was granted (content wiring)

    // --- the requester's callbacks ---
    Action onSuccess, onFailed, onDestroyed;   // onFailed is never raised by the window

    // --- state ---
    std::unique_ptr<IRewardedAd> rewardedAd;   // the service's advertisement, or none
    float timeScale = 1.0f;                    // the game's time scale when the window started
    bool close_flag = false;                   // the window has begun destroying itself

    void ShowBanner();                   // loading panel, then prepare and load (AdsBanner only)
    void RecieveReward();                // raise on_success, then onSuccess
    void ShowWnd(WndType type);          // that panel alone; WND_NONE hides all three
    void CloseWindow();                  // deactivate the window (the error panels' close buttons)
    WndType shownWnd() const { return shown_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Prepare();
    void Unsubscribe();
    std::array<EventToken, 6> tokens_{};
    WndType shown_ = WND_NONE;
    bool pauseHeld_ = false;
    Ref<SceneInfo> pausedHub_;
};

}  // namespace gw
