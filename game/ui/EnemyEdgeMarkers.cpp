/*
 * Each frame collects the living enemies within range of the player, sorts them by distance and
 * hands the pool's arrows to those that project outside the screen. The count restarts at 0, and
 * the entries from that count on are hidden at the end, so without a camera, player or area no
 * arrow stays up.
 */
#include "game/ui/EnemyEdgeMarkers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/Faction.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandCapturable.h"

namespace gw {

void EnemyEdgeMarkers::Start() {
    RectTransform* area = layer ? layer.get() : GetComponent<RectTransform>();
    if (area) area->transform().SetAsLastSibling();
}

void EnemyEdgeMarkers::LateUpdate() {
    shown_ = 0;
    Camera* cam = Camera::main();
    GameObject* player = SceneInfo::player();
    RectTransform* area = layer ? layer.get() : GetComponent<RectTransform>();
    if (cam && player && area) {
        const Vector3 me = player->transform().position();
        struct Far {
            DamageReciever* r;
            float d2;
        };
        std::vector<Far> enemies;
        for (DamageReciever* r : DamageReciever::FindEnemies(IslandCapturable::PlayersFaction())) {
            if (!r->IsAlive()) continue;
            // Height is ignored, and the squares are compared to spare a root.
            const float d2 = Vec::HorizontalSqrDistance(me, r->transform().position());
            if (d2 <= range * range) enemies.push_back({r, d2});
        }
        std::sort(enemies.begin(), enemies.end(), [](const Far& a, const Far& b) { return a.d2 < b.d2; });
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        const Vector2 centre(w * 0.5f, h * 0.5f);
        for (const Far& e : enemies) {
            if (shown_ >= static_cast<int>(arrows.size())) break;
            Vector3 sp = cam->WorldToScreenPoint(e.r->transform().position() + Vector3(0, 2, 0));
            const bool behind = sp.z < 0.0f;
            // An enemy on screen uses up no arrow. A point behind the camera can still have x and
            // y inside the screen, so it is never skipped here.
            if (!behind && sp.x > 0.0f && sp.y > 0.0f && sp.x < w && sp.y < h) continue;   // on screen
            // Behind the camera the projection mirrors through the centre.
            Vector2 dir = Vector2(sp.x, sp.y) - centre;
            if (behind) dir = -dir;
            // A point on the very centre gives no direction; the arrow then points straight down.
            if (glm::length(dir) < 1e-3f) dir = Vector2(0, -1);
            // Onto the edge of the inset screen rectangle, along dir from the centre.
            const Vector2 half(centre.x - inset, centre.y - inset);
            // The smaller factor is the edge met first, and the 1e-4 floor avoids dividing by
            // zero. On a 1920 by 1080 screen with inset 44, half is (916, 496); dir (1000, 200)
            // gives min(0.916, 2.48), so the arrow sits 916 right of the centre and 183 up.
            const float k = std::min(half.x / std::max(std::fabs(dir.x), 1e-4f), half.y / std::max(std::fabs(dir.y), 1e-4f));
            const Vector2 at = centre + dir * k;
            Image* arrow = arrows[static_cast<size_t>(shown_++)].get();
            if (!arrow) continue;
            Vector2 local(0.0f);
            RectTransform::ScreenPointToLocalPointInRectangle(*area, at, nullptr, local);
            if (auto* rt = arrow->GetComponent<RectTransform>()) rt->anchoredPosition = local;
            // The angle is counted from +x, the way the arrow picture points; dir (0, -1) gives
            // -90 degrees.
            arrow->transform().SetLocalEulerAngles(Vector3(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg));
            const Faction* f = e.r->faction();
            arrow->color = f ? f->GetBaseColor().WithAlpha(0.95f) : Color(0.85f, 0.2f, 0.15f, 0.95f);
            if (!arrow->gameObject().activeSelf()) arrow->gameObject().SetActive(true);
        }
    }
    for (size_t i = static_cast<size_t>(shown_); i < arrows.size(); ++i)
        if (Image* a = arrows[i].get(); a && a->gameObject().activeSelf()) a->gameObject().SetActive(false);
}

}  // namespace gw
