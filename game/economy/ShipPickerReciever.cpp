/*
 * Turns collected loot into queued popup lines and lets Update release them one at a time, so that
 * several gains from one pick-up do not overlap in time. FindPickerReciever is how trigger code
 * gets from a collider to its collector.
 */
#include "game/economy/ShipPickerReciever.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/SceneInfo.h"

namespace gw {

void ShipPickerReciever::ShowPopup(int32_t gold, const std::vector<ResourceValue>* resources) {
    if (gold > 0) ShowPopupLine(gold, kGoldColor, goldIcon);
    if (!resources) return;
    for (const ResourceValue& r : *resources)
        if (r.resource) ShowPopupLine(r.count, kShownCargoColor, r.resource->icon);
}

void ShipPickerReciever::ShowPopupLine(int32_t amount, const Color& color, const std::string& icon) {
    popupLines.push_back({amount, color, icon});
}

void ShipPickerReciever::Update() {
    // Once below zero the timer rests there, so a line queued after a pause shows on the next
    // Update instead of waiting 0.8 seconds.
    if (t >= 0.0f) t -= Time::deltaTime();
    if (t < 0.0f && !popupLines.empty()) {
        t = 0.8f;
        PopupLine line = popupLines.front();
        popupLines.pop_front();
        GameObject* player = SceneInfo::player();
        Vector3 at = showPopupLinesAtPlayersPosition && player ? player->transform().position() : transform().position();
        SceneInfo::ShowPopup(at, fmt::format("+{0}", line.amount), line.color, line.icon);
    }
}

ShipPickerReciever* FindPickerReciever(Collider& other) {
    // The collider's own object takes precedence over its body's.
    if (auto* c = other.gameObject().GetComponent<ShipPickerReciever>()) return c;
    if (Rigidbody* rb = other.attachedRigidbody()) return rb->gameObject().GetComponent<ShipPickerReciever>();
    return nullptr;
}

}  // namespace gw
