#include "game/islands/IslandAttackButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCapturable.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

namespace {
Vector2 HolderHalfSize(Vector2 fallback) {
    if (GameObject* holder = SceneInfo::level2DHolder())
        if (RectTransform* rt = holder->GetComponent<RectTransform>()) return rt->size() * 0.5f;
    return fallback;
}
}  // namespace

Vector2 IslandAttackButton::SafePosition(Vector2 local) const {
    auto axis = [](float v, float lo, float hi) { return lo <= hi ? Mathf::Clamp(v, lo, hi) : (lo + hi) * 0.5f; };
    float top = borders.y - safeInsets.w;
    if (hasTopLimit_) top = std::min(top, topLimit_);
    // A crowded top gives way to the bottom inset: the button is never pushed under the stick and guns.
    top = std::max(top, -borders.y + safeInsets.y);
    return {axis(local.x, -borders.x + safeInsets.x, borders.x - safeInsets.z), axis(local.y, -borders.y + safeInsets.y, top)};
}

// The screen's half size and the lowest point the column above the button draws, as of the
// last frame (the panels of the column come and go, and the window may be resized).
void IslandAttackButton::MeasureLimits() {
    borders = HolderHalfSize(borders);
    hasTopLimit_ = false;
    GameObject* b = button.get();
    GameObject* column = keepBelow.get();
    Transform* parent = b ? b->transform().parent() : nullptr;
    RectTransform* layer = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    RectTransform* own = b ? b->GetComponent<RectTransform>() : nullptr;
    if (!column || !layer || !own || !column->activeInHierarchy()) return;
    float lowest = 0.0f;
    bool any = false;
    for (Graphic* g : column->GetComponentsInChildren<Graphic>(false))
        for (const UiVertex& v : g->screenVertices())
            if (v.color.a > 0.05f && (!any || v.position.y < lowest)) {
                lowest = v.position.y;
                any = true;
            }
    Vector2 local;
    if (!any || !RectTransform::ScreenPointToLocalPointInRectangle(*layer, {0.0f, lowest}, nullptr, local)) return;
    topLimit_ = local.y - keepBelowGap - own->rect().height * 0.5f;
    hasTopLimit_ = true;
}

void IslandAttackButton::OnEnable() {
    borders = HolderHalfSize(borders);
    enterToken_ = SceneInfo::onAttackZoneEnter().Subscribe([this](IslandCapturable* i) {
        island = i;
        if (GameObject* b = button.get()) b->SetActive(true);
    });
    exitToken_ = SceneInfo::onAttackZoneExit().Subscribe([this](IslandCapturable*) {
        island = nullptr;
        if (GameObject* b = button.get()) b->SetActive(false);
    });
}

void IslandAttackButton::OnDisable() {
    SceneInfo::onAttackZoneEnter().Unsubscribe(enterToken_);
    SceneInfo::onAttackZoneExit().Unsubscribe(exitToken_);
    enterToken_ = exitToken_ = 0;
}

void IslandAttackButton::ShowAttackInterface() {
    IslandCapturable* i = island.get();
    if (!i) return;
    IslandBattleSettings::SetIslandId(i->id);
    IslandBattleSettings::SetDefendersSkill(i->shipsSkill);
    // Everything held is written before the sea goes; the curtain hides the change of scene.
    SceneInfo::StoreVariables();
    TransitionEffect::ShowEffect([] { SceneManager::LoadScene("island_01"); });
}

void IslandAttackButton::LateUpdate() {
    MeasureLimits();
    IslandCapturable* i = island.get();
    GameObject* b = button.get();
    Camera* cam = Camera::main();
    if (!i || !b || !cam) return;
    const Vector3 sp = cam->WorldToScreenPoint(i->GetParkButtonPosition());
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (sp.x <= 0.0f || sp.y <= 0.0f || sp.x >= w || sp.y >= h) return;   // off screen: stay put
    Vector2 p{Mathf::Clamp(sp.x, 0.0f, w), Mathf::Clamp(sp.y * Mathf::Sign(sp.z), 0.0f, h)};
    Transform* parent = b->transform().parent();
    RectTransform* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*parentRect, p, nullptr, local)) return;
    local = SafePosition(local);
    local.x = Mathf::RoundHalfEven(local.x);
    local.y = Mathf::RoundHalfEven(local.y);
    b->transform().SetLocalPosition(Vector3(local.x, local.y, 0.0f));
}

}  // namespace gw
