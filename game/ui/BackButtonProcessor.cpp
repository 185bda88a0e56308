/*
 * Turns the back key, or a loss of focus, into a cast on one BackButton picked from a list shared
 * by the whole run. Buttons join and leave the list as they are enabled and disabled; Update and
 * OnApplicationFocus take the winner from ActiveButton and hand it to Cast. Entries whose button
 * is gone are skipped on reading and swept out at the next registration or removal.
 */
#include "game/ui/BackButtonProcessor.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "game/ui/BackButton.h"

namespace gw {
namespace {
struct BackButtonsState {
    std::vector<Ref<BackButton>> buttons;   // in order of registration
    int64_t lastCastFrame = -1;             // one cast per back key, however many processors run
};
BackButtonsState& St() { return RunState<BackButtonsState>(); }

void Prune(std::vector<Ref<BackButton>>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<BackButton>& b) { return !b; }), v.end());
}

void Cast(BackButton* b) {
    Log::Info("Button found. {0}:{1}", b->gameObject().name, b->priority);
    // May change the list by unregistering the button, so call it only when no loop over the list
    // is running.
    b->CastEvent();
}
}  // namespace

void BackButtonProcessor::RegisterButton(BackButton* button) {
    if (!button) return;
    auto& v = St().buttons;
    Prune(v);
    for (const auto& b : v)
        if (b.get() == button) return;
    v.emplace_back(button);
}

void BackButtonProcessor::UnregisterButton(BackButton* button) {
    if (!RunContext::HasCurrent()) return;
    auto& v = St().buttons;
    v.erase(std::remove_if(v.begin(), v.end(), [button](const Ref<BackButton>& b) { return !b || b.get() == button; }),
            v.end());
}

BackButton* BackButtonProcessor::ActiveButton() {
    BackButton* best = nullptr;
    for (const auto& r : St().buttons) {
        BackButton* b = r.get();
        if (b && (!best || b->priority > best->priority)) best = b;   // strictly higher: the first of equals stays
    }
    return best;
}

std::vector<BackButton*> BackButtonProcessor::buttons() {
    std::vector<BackButton*> out;
    for (const auto& r : St().buttons)
        if (r) out.push_back(r.get());
    return out;
}

void BackButtonProcessor::Update() {
    if (!Input::BackPressed()) return;
    BackButtonsState& s = St();
    if (s.lastCastFrame == Time::frameCount()) return;
    // Marked before the cast: a second processor in this frame would otherwise cast the window
    // that the first cast had just uncovered.
    s.lastCastFrame = Time::frameCount();
    if (BackButton* b = ActiveButton()) Cast(b);
}

void BackButtonProcessor::OnApplicationFocus(bool focused) {
    if (focused || !pauseOnMinimized) return;
    // Only the winner is asked: a button that wants this cast does not get it while one of higher
    // priority is registered.
    if (BackButton* b = ActiveButton(); b && b->AreCastedOnMinimized()) Cast(b);
}

void BackButtonProcessor::QuitApplication() {
    Log::Info("!!QuitApplication!!");   // a normal quit: a line for --verbose, not a warning to the player
    Device::Quit();
}

}  // namespace gw
