#include "game/ship/SwitchCamera.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/debug/DebugTools.h"

namespace gw {

void SwitchCamera::Start() { Use(true); }

void SwitchCamera::Update() {
    // A switch for working on scenes: a player's key 2 must not hide the HUD.
    if (!DebugTools::Allowed()) return;
    if (Input::GetKeyDown(Key::Num2)) Use(false);
    else if (Input::GetKeyDown(Key::Num1)) Use(true);
}

void SwitchCamera::Use(bool first) {
    if (Camera* c = camera1.get()) c->SetEnabled(first);
    if (Camera* c = camera2.get()) c->SetEnabled(!first);
    if (GameObject* canvas = MyCanvas.get()) canvas->SetActive(first);
}

}  // namespace gw
