/*
 * Builds the two status panels on the HUD and the component that runs the escort ships, then ties
 * them together. Each panel hands its level text, bar and sunk plate to a HelperStateIndicator and
 * starts hidden. The panels come first because the PlayersDefenders is given both indicators while
 * it is being set up. If there is an island menu, its parking event then moves the escorts to the
 * island the ship parks at.
 */
#include "game/templates/EscortTemplates.h"

#include <string>

#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ai/HelperStateIndicator.h"
#include "game/ai/PlayersDefenders.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/templates/SeaShips.h"
#include "game/templates/WindowTemplates.h"

namespace gw::EscortTemplates {
namespace {

const Color kPanel(0.05f, 0.12f, 0.2f, 0.62f);
using WindowTemplates::kGold;   // one gold for every window

// The index counts from zero but names and text keys count from one, so index 0 makes "Escort1"
// with the text "escort_1". The second panel starts at x = 16 + 116 = 132, which leaves a gap of 8
// after the first one's 108.
HelperStateIndicator* Indicator(Transform* hud, int index) {
    const std::string n = std::to_string(index + 1);
    // Side by side under the cargo rows' five, above the stick on a 21:9 screen: the right side
    // under the minimap has the bow gun's button and the more-games button on a wide screen.
    Image* panel = UiFactory::Panel(hud, "Escort" + n, UiAnchors::TopLeft({16.0f + 116.0f * static_cast<float>(index), -310.0f}),
                                    {108, 58}, kPanel, ProceduralSprites::RoundedRect(12));
    panel->raycastTarget = false;
    Transform* t = &panel->transform();
    Text* title = UiFactory::Label(t, "Title", Texts::Get("escort_" + n), 16, UiAnchors::TopLeft({8, -4}), {70, 22},
                                   Color(0.8f, 0.86f, 0.92f), TextAnchor::MiddleLeft);
    LocalizedText::Set(title, "escort_" + n);
    Text* level = UiFactory::Label(t, "Level", "1", 20, UiAnchors::TopRight({-8, -3}), {36, 24}, kGold, TextAnchor::MiddleRight);
    Image* bar = UiFactory::Bar(t, "HP", UiAnchors::Bottom({0, 9}), {92, 12}, Color(0, 0, 0, 0.5f), Color(0.35f, 0.85f, 0.4f, 1.0f));
    Image* sunk = UiFactory::Panel(t, "Sunk", UiAnchors::Bottom({0, 4}), {100, 24}, Color(0.55f, 0.1f, 0.08f, 0.9f),
                                   ProceduralSprites::RoundedRect(8));
    sunk->raycastTarget = false;
    Text* sunkText = UiFactory::Label(&sunk->transform(), "Text", Texts::Get("escort_sunk"), 16, UiAnchors::Stretch(), {0, 0});
    LocalizedText::Set(sunkText, "escort_sunk");
    // The plate lies over the place of the bar, so it starts hidden and the panel opens in its
    // afloat look.
    sunk->gameObject().SetActive(false);
    auto* ind = panel->gameObject().AddComponent<HelperStateIndicator>([&](HelperStateIndicator& h) {
        h.levelIndicator = level;
        h.hpIndicator = bar;
        // Takes the bar's parent when it has one, so that what is drawn around the bar is switched
        // together with it.
        h.stateNormal = {bar->transform().parent() ? &bar->transform().parent()->gameObject() : &bar->gameObject()};
        h.stateDead = {&sunk->gameObject()};
    });
    panel->gameObject().SetActive(false);   // shown once the escort is bought
    return ind;
}

}  // namespace

EscortParts Build(Transform* hud, ParkIslandMenu* menu) {
    EscortParts p;
    for (int i = 0; i < 2; ++i) p.indicators[i] = Indicator(hud, i);
    GameObject* root = GameObject::Create("Escorts");
    p.defenders = root->AddComponent<PlayersDefenders>([&](PlayersDefenders& d) {
        d.shipTemplate = Templates::Find(SeaShips::kEscort);
        d.islandsLayerMask = Layers::Mask(Layers::Islands);
        d.indicator1 = p.indicators[0];
        d.indicator2 = p.indicators[1];
        d.effectSpawn = Templates::Find("fx_splash");
    });
    if (menu) {
        // The handler outlives this call, so it holds Refs rather than raw pointers and does
        // nothing once the escorts' component is gone.
        Ref<PlayersDefenders> defenders(p.defenders);
        Ref<ParkIslandMenu> menuRef(menu);
        menu->onShowParking.Subscribe([defenders, menuRef] {
            if (defenders) defenders->TeleportToIsland(menuRef.get());
        });
    }
    return p;
}

}  // namespace gw::EscortTemplates
