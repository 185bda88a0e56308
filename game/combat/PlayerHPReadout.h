#pragma once
// PlayerHPReadout: the player's own hit points on the HUD, shown whenever they are not full
// (out of a fight too: a ship sent back to port comes back damaged and mends there). It
// follows whichever ship the scene hub names the player's, so a rebuilt ship is read too.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/DamageReciever.h"
#include "game/core/SceneInfo.h"

namespace gw {

class PlayerHPReadout : public Component {
public:
    Ref<GameObject> panel;   // shown while the hit points are below the maximum
    Ref<Image> bar;          // filled with the share left
    Ref<Text> value;         // "63 / 100"

    void Update() override;
    bool shown() const;
};

// Kept in the header: one small reader, used by the HUD's template only.
inline bool PlayerHPReadout::shown() const { return panel && panel->activeSelf(); }

inline void PlayerHPReadout::Update() {
    GameObject* ship = SceneInfo::player();
    DamageReciever* r = ship ? ship->GetComponent<DamageReciever>() : nullptr;
    const float maxHp = r && r->GetMaxHP ? r->GetMaxHP() : 0.0f;
    // Whole points, rounded up: a ship that is afloat never reads 0.
    const int now = r ? static_cast<int>(std::ceil(std::max(r->hp, 0.0f) - 1e-3f)) : 0;
    const int top = static_cast<int>(std::lround(maxHp));
    const bool show = r && maxHp > 0.0f && now < top;
    if (GameObject* p = panel.get(); p && p->activeSelf() != show) p->SetActive(show);
    if (!show) return;
    if (Image* b = bar.get()) b->fillAmount = std::clamp(r->hp / maxHp, 0.0f, 1.0f);
    if (Text* t = value.get()) {
        std::string s = fmt::format("{0} / {1}", now, top);
        if (t->text != s) t->text = std::move(s);
    }
}


}  // namespace gw
