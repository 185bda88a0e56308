/*
 * Writes an escort's level, hit points and alive or sunk look into UI references, skipping null
 * ones. The level is kept in curLevel so that its text can be rebuilt when the language changes.
 */
#include "game/ai/HelperStateIndicator.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Texts.h"
#include "game/ship/ShipParams.h"

namespace gw {

void HelperStateIndicator::UpdateHP(float fraction) {
    if (Image* i = hpIndicator.get()) i->fillAmount = Mathf::Clamp01(fraction);
}

void HelperStateIndicator::SetLevel(int32_t level) {
    curLevel = level;
    ShowLevel();
}

void HelperStateIndicator::ShowLevel() {
    // No level has been set yet, so the text stays as it is.
    if (curLevel < 0) return;
    if (Text* t = levelIndicator.get()) t->text = curLevel > 15 ? Texts::Get("escort_level_max") : std::to_string(curLevel);
}

void HelperStateIndicator::OnEnable() {
    languageToken_ = Texts::onLanguageChanged().Subscribe([this] { ShowLevel(); });
    // Catches up with a language change made while disabled, when no subscription was held.
    ShowLevel();
}

void HelperStateIndicator::OnDisable() {
    Texts::onLanguageChanged().Unsubscribe(languageToken_);
    languageToken_ = 0;
}

// Hull 12 gives level 3; hull 75 gives 16, which shows as the maximum.
void HelperStateIndicator::SetLevel(const ShipParams& params) { SetLevel(params.Hull() / 5 + 1); }

void HelperStateIndicator::SetStateDead(bool dead) {
    dead_ = dead;
    for (const auto& g : stateDead)
        if (GameObject* o = g.get()) o->SetActive(dead);
    for (const auto& g : stateNormal)
        if (GameObject* o = g.get()) o->SetActive(!dead);
}

}  // namespace gw
