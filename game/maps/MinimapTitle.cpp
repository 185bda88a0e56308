/*
 * Fills in an island's name, sizes the band to fit it and keeps it upright. SetFaction finds the
 * island through the marker's target, so the target must be set first, as the world map does when
 * it makes a copy. The band is measured again when the language changes while the component is
 * enabled.
 */
#include "game/maps/MinimapTitle.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/maps/MinimapMarker.h"

namespace gw {

void MinimapTitle::Awake() {
    // The lambda holds a bare this, so the subscription must not outlive the component; OnDestroy
    // ends it.
    if (MinimapMarker* m = marker.get()) token_ = m->onPositionChanged.Subscribe([this] { KeepUpright(); });
}

void MinimapTitle::OnEnable() {
    languageToken_ = Texts::onLanguageChanged().Subscribe([this] {
        // With an empty key there is no name to look up, so the text stays as it is and only the
        // band is fitted.
        if (LocalizedText* t = islandTitle.get(); t && !t->LocalizationKey.empty()) t->Localize();
        FitBand();
    });
}

void MinimapTitle::OnDisable() {
    Texts::onLanguageChanged().Unsubscribe(languageToken_);
    languageToken_ = 0;
}

void MinimapTitle::OnDestroy() {
    if (MinimapMarker* m = marker.get()) m->onPositionChanged.Unsubscribe(token_);
    token_ = 0;
}

void MinimapTitle::KeepUpright() { transform().SetRotation(Quat::Identity()); }

void MinimapTitle::SetFaction(Faction* faction) {
    if (!faction) {
        gameObject().SetActive(false);
        return;
    }
    MinimapMarker* m = marker.get();
    GameObject* target = m ? m->target.get() : nullptr;
    Transform* parent = target ? target->transform().parent() : nullptr;
    IslandCapturable* island = parent ? parent->gameObject().GetComponent<IslandCapturable>() : nullptr;
    LocalizedText* t = islandTitle.get();
    if (!island || !t) return;
    t->LocalizationKey = island->IslandTitle;
    t->Localize();
    FitBand();
}

void MinimapTitle::FitBand() {
    LocalizedText* t = islandTitle.get();
    Text* text = t ? t->GetComponent<Text>() : nullptr;
    RectTransform* band = GetComponent<RectTransform>();
    if (!text || !band) return;
    // The width at the text's own size; best fit takes over beyond maxWidth.
    const int size = text->fontSize;
    // With best fit on, the width is measured at the largest size the text may take; fontSize is
    // borrowed for the measurement and put back afterwards.
    text->fontSize = text->bestFit ? text->maxSize : size;
    const float need = text->preferredWidth() + padding;
    text->fontSize = size;
    // With the default padding and limits, a name 100 wide gives a band of 116, one of 40 is
    // raised to 80 and one of 300 is held at 240.
    band->sizeDelta.x = std::clamp(need, minWidth, maxWidth);
}

}  // namespace gw
