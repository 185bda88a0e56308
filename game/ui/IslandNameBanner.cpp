/*
 * Picks the island whose zone edge is nearest to the player, sets the text when its key changes,
 * and moves the group's alpha towards shown or hidden.
 */
#include "game/ui/IslandNameBanner.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInfo.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/LocalizedText.h"

namespace gw {

void IslandNameBanner::Update() {
    GameObject* player = SceneInfo::player();
    IslandCapturable* nearest = nullptr;
    if (player) {
        const Vector3 p = player->transform().position();
        float best = 0.0f;
        for (IslandCapturable* i : IslandCapturable::worldIslandsList()) {
            // Measured from the zone's edge, so a big island is named as early as a small one.
            const float d = std::sqrt(Vec::HorizontalSqrDistance(p, i->GetZoneCenter())) - i->GetZoneRadius();
            // With a margin of 60, a zone of radius 100 whose centre is 150 away gives d = 50 and
            // counts; inside the zone d is negative.
            if (d <= margin && (!nearest || d < best)) {
                nearest = i;
                best = d;
            }
        }
    }
    if (nearest && nearest != island_.get()) {
        island_ = nearest;
        if (nearest->IslandTitle != key_) {
            key_ = nearest->IslandTitle;
            if (Text* t = text.get()) LocalizedText::Set(t, key_);
        }
    }
    if (CanvasGroup* g = group.get()) {
        const float target = nearest ? 1.0f : 0.0f;
        g->alpha = Mathf::MoveTowards(g->alpha, target, fadeSpeed * Time::unscaledDeltaTime());
    }
    // key_ is kept when the island is dropped, so the old name stays readable while it fades, and
    // coming back to the same island needs no new text.
    if (!nearest) island_ = nullptr;
}

}  // namespace gw
