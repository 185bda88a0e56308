/*
 * Holds one reported colour between frames and turns it into the visible mist in LateUpdate. That
 * step follows the target object, picks and eases the colour, clears the report, then writes
 * scroll, colour and visibility to the renderer. A zone therefore has to report again each frame
 * to keep its colour.
 */
#include "game/environment/WeatherMistMaterial.h"

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gw {
namespace {
struct MistSlot {
    WeatherMistMaterial* live = nullptr;   // cleared in OnDisable, so it never dangles
};
}  // namespace

WeatherMistMaterial* WeatherMistMaterial::main() { return RunState<MistSlot>().live; }

void WeatherMistMaterial::Awake() { renderer_ = GetComponent<MeshRenderer>(); }

void WeatherMistMaterial::OnEnable() { RunState<MistSlot>().live = this; }

void WeatherMistMaterial::OnDisable() {
    MistSlot& s = RunState<MistSlot>();
    // Another layer enabled later may own the slot by now, and it must stay registered.
    if (s.live == this) s.live = nullptr;
}

void WeatherMistMaterial::SetWeatherMistColour(int slot, const Color& colour) {
    if (slot < 0 || slot >= kSlots) return;
    zoneColour_ = colour;
    used_ = true;
}

void WeatherMistMaterial::LateUpdate() {
    if (GameObject* f = follow.get()) {
        Vector3 at = f->transform().position();
        Vector3 p = transform().position();
        transform().SetPosition(Vector3(at.x, p.y, at.z));
    }
    const Color& target = used_ ? zoneColour_ : color;
    float t = Time::deltaTime() * kEaseRate;
    // Moves a share of the remaining gap: a 0.02 s frame gives t = 0.006, so the change slows as
    // it nears the target.
    curColour = Color::Lerp(curColour, target, t);
    used_ = false;

    MeshRenderer* r = renderer_.get();
    if (!r) return;
    // Read again after the follow step, so the scroll matches where the layer is drawn.
    Vector3 p = transform().position();
    float now = Time::timeSinceLevelLoad();
    Material& m = r->OwnMaterial();
    m.SetFloat("_ScrollValueX", p.x * positionScale.x + speed.x * now);
    m.SetFloat("_ScrollValueY", p.z * positionScale.y + speed.y * now);
    m.color = curColour;
    // Easing towards zero alpha gets close without quite arriving, so a small threshold decides
    // when to hide the layer.
    r->visible = curColour.a > 0.002f;
}

}  // namespace gw
