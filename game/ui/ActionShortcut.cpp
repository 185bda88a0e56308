#include "game/ui/ActionShortcut.h"

#include <array>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/PopupWindow.h"

namespace gw {
namespace {
// The frame each action last clicked a button in, so one press clicks one button.
struct ShortcutState {
    std::array<int64_t, static_cast<size_t>(GameAction::Count)> usedFrame;
    ShortcutState() { usedFrame.fill(-1); }
};
}  // namespace

void ActionShortcut::Awake() {
    if (!button) button = GetComponent<Button>();
}

void ActionShortcut::Update() {
    if (!Controls::Pressed(action)) return;
    Button* b = button.get();
    if (!b || !b->gameObject().activeInHierarchy() || !b->IsInteractable()) return;
    const auto open = PopupWindow::OpenWindows();
    if (window ? (open.empty() || open.back() != window.get()) : !open.empty()) return;   // the keys work the window then
    auto& used = RunState<ShortcutState>().usedFrame[static_cast<size_t>(action)];
    if (used == Time::frameCount()) return;
    used = Time::frameCount();
    b->Click();
}

}  // namespace gw
