/*
 * Shows the gold figure and the empty-hold line, and opens or closes the two windows on request.
 * The event handlers only set a flag, and the next Update turns it into one Refresh, so many
 * changes in a frame cost one rebuild. The handlers hold a bare this, so the subscriptions made in
 * OnEnable must be dropped in OnDisable.
 */
#include "game/ui/Hud.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/economy/CargoKinds.h"
#include "game/localisation/Texts.h"
#include "game/ui/PopupWindow.h"

namespace gw {
void HudView::OnEnable() {
    valueToken_ = PlayerData::onValueChanged().Subscribe([this](const std::string& key) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        if (key.rfind("res_", 0) == 0) dirty_ = true;
    });
    // The hold is composed of texts: compose it again in the new language.
    languageToken_ = Texts::onLanguageChanged().Subscribe([this] { dirty_ = true; });
    // Changes made while the component was off were not heard, so start with a rebuild.
    dirty_ = true;
}

void HudView::OnDisable() {
    PlayerData::onValueChanged().Unsubscribe(valueToken_);
    Texts::onLanguageChanged().Unsubscribe(languageToken_);
}

void HudView::Refresh() {
    int gold = PlayersResources::gold().value();
    if (Text* g = goldText.get()) g->text = fmt::format("{0}", gold);
    // lastGold_ is -1 before the first Refresh, so the opening amount gives no pulse; later 10 to
    // 15 does, 15 to 5 does not.
    if (Component* pulse = goldPulse.get(); pulse && lastGold_ >= 0 && gold > lastGold_) pulse->SetEnabled(true);
    lastGold_ = gold;
    if (Text* c = cargoText.get()) {
        // The counts are the cargo rows' (HUD/CargoList); this panel says the hold is empty.
        bool empty = true;
        for (CargoResource* r : CargoKinds::All()) empty = empty && r->count() <= 0;
        c->text = Texts::Get("hud_hold_empty");
        if (RectTransform* h = holdPanel.get()) h->gameObject().SetActive(empty);
    }
    dirty_ = false;
}

void HudView::Update() {
    if (dirty_) Refresh();
}

void HudView::ShowDeath(bool show) {
    PopupWindow* w = deathWindow.get();
    if (!w) return;
    if (show) w->ShowIfHidden();
    else if (w->IsOpen()) w->HideWindow();
}

void HudView::TogglePause() {
    PopupWindow* w = pauseWindow.get();
    if (!w) return;
    if (w->IsOpen()) w->HideWindow();
    else w->ShowIfHidden();
}

}  // namespace gw
