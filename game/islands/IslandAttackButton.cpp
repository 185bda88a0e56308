#include "game/islands/IslandAttackButton.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCapturable.h"
#include "game/ui/TransitionEffect.h"

namespace gw {

void IslandAttackButton::OnEnable() {
    if (GameObject* holder = SceneInfo::level2DHolder())
        if (RectTransform* rt = holder->GetComponent<RectTransform>()) borders = rt->size() * 0.5f;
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
    local.x = Mathf::RoundHalfEven(Mathf::Clamp(local.x, -borders.x, borders.x));
    local.y = Mathf::RoundHalfEven(Mathf::Clamp(local.y, -borders.y, borders.y));
    b->transform().SetLocalPosition(Vector3(local.x, local.y, 0.0f));
}

}  // namespace gw
