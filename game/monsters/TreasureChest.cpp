/*
 * Turns the lid to match whether the zone counts as visited: at once when enabled, then by a tween
 * when a PlayerData key starting with rocks_lvt changes.
 */
#include "game/monsters/TreasureChest.h"

#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "game/core/PlayerData.h"
#include "game/monsters/RocksZone.h"

namespace gw {

void TreasureChest::OnEnable() {
    zone_ = GetComponentInParent<RocksZone>();
    token_ = PlayerData::onValueChanged().Subscribe([this](const std::string& key) {
        if (key.rfind("rocks_lvt", 0) == 0) Refresh(true);
    });
    Refresh(false);
}

void TreasureChest::OnDisable() {
    PlayerData::onValueChanged().Unsubscribe(token_);
    token_ = 0;
}

void TreasureChest::Refresh(bool animate) {
    RocksZone* z = zone_.get();
    GameObject* l = lid.get();
    if (!z || !l) return;
    const bool open = z->IsVisited();
    // An unanimated refresh goes on even when nothing changed, since the lid's own pose may not
    // match open_ yet.
    if (open == open_ && animate) return;
    open_ = open;
    const Quaternion to = Quat::Euler(open ? openAngle : 0.0f, 0.0f, 0.0f);
    if (animate) Tweens::RotateLocal(l->transform(), to, 0.8f, Ease::OutBack);
    else l->transform().SetLocalRotation(to);
}

}  // namespace gw
