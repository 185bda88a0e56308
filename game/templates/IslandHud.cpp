#include "game/ui/ActionShortcut.h"
#include "game/localisation/LocalizedText.h"
#include "game/templates/IslandHud.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/islands/IslandAttackButton.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/islands/IslandDefenceInfo.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/templates/FlagPreviewTemplates.h"
#include "game/templates/HudTemplate.h"

namespace gw::IslandHud {

IslandHudParts Build(Transform* canvas, Transform* buttonLayer, ReCaptureIsland* raids) {
    IslandHudParts parts;

    // Defence panel, bottom centre in the band between the stick (left) and the ammunition
    // column (right), so a 4:3 screen does not put it under the ammunition: flag, name,
    // stars, then the two counts.
    GameObject* info = GameObject::Create("IslandDefence", canvas);
    const float left = 310.0f, right = 460.0f;   // canvas units from the screen's edges
    RectTransform* band = UiFactory::Element(canvas, "BottomBand", UiAnchors{{0, 0}, {1, 0}, {0.5f, 0}, {(left - right) * 0.5f, 24}},
                                             {-(left + right), 112});
    Image* panel = UiFactory::Panel(&band->transform(), "DefencePanel", UiAnchors::Bottom(), {330, 112},
                                    Color(0.05f, 0.1f, 0.18f, 0.72f), ProceduralSprites::RoundedRect(14));
    Transform* p = &panel->transform();
    PlayersFlagPreviewImages* flag = FlagPreviewTemplates::Image(p, "Flag", UiAnchors::TopLeft({14, -14}), {44, 30}, false);
    Text* title = UiFactory::Label(p, "Title", "", 22, UiAnchors::Top({20, -12}), {250, 30});
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 3; ++i) {
        Image* star = UiFactory::Panel(p, "Star" + std::to_string(i), UiAnchors::Top({-26.0f + 26.0f * i + 20.0f, -46}), {20, 20},
                                       Color(1.0f, 0.84f, 0.2f), ProceduralSprites::Circle(64));
        stars.emplace_back(&star->gameObject());
    }
    Text* shipsLabel = UiFactory::Label(p, "ShipsLabel", "", 18, UiAnchors::BottomLeft({24, 12}), {80, 26}, Color(0.8f, 0.85f, 0.9f),
                     TextAnchor::MiddleLeft);
    Text* ships = UiFactory::Label(p, "Ships", "0", 22, UiAnchors::BottomLeft({104, 12}), {50, 26}, Color::White(),
                                   TextAnchor::MiddleLeft);
    Text* towersLabel = UiFactory::Label(p, "TowersLabel", "", 18, UiAnchors::BottomRight({-84, 12}), {90, 26}, Color(0.8f, 0.85f, 0.9f),
                     TextAnchor::MiddleRight);
    Text* towers = UiFactory::Label(p, "Towers", "0", 22, UiAnchors::BottomRight({-24, 12}), {50, 26}, Color::White(),
                                    TextAnchor::MiddleLeft);
    LocalizedText::Set(shipsLabel, "defence_ships");
    LocalizedText::Set(towersLabel, "defence_towers");
    parts.defence = info->AddComponent<IslandDefenceInfo>([&](IslandDefenceInfo& d) {
        d.stateDisplay = &panel->gameObject();
        d.islandTitle = title;
        d.shipsCount = ships;
        d.towersCount = towers;
        d.stars = stars;
        d.flag = flag;
    });

    // Attack button: moved by its follower inside the button layer, hidden until a zone.
    // "Attack" over a line of the island's stars and the defence's strength against the ship.
    Button* attack = UiFactory::MakeButton(buttonLayer, "AttackButton", "attack", UiAnchors::Center(), {190, 82},
                                           Color(0.78f, 0.2f, 0.15f));
    Text* attackLabel = attack->GetComponentInChildren<Text>(true);
    attackLabel->rectTransform().Stretch(0.0f, 36.0f, 0.0f, 0.0f);
    LocalizedText::Set(attackLabel, "attack");
    std::vector<Ref<GameObject>> attackStars;
    for (int i = 0; i < 3; ++i) {
        Image* star = UiFactory::Panel(&attack->transform(), "Star" + std::to_string(i), UiAnchors::BottomLeft({18.0f + 18.0f * i, 20}),
                                       {14, 14}, Color(1.0f, 0.84f, 0.2f), ProceduralSprites::Circle(64));
        star->raycastTarget = false;
        attackStars.emplace_back(&star->gameObject());
    }
    Text* strength = UiFactory::Label(&attack->transform(), "Strength", "", 17, UiAnchors::BottomRight({-8, 6}), {128, 28},
                                      Color(1.0f, 0.92f, 0.75f), TextAnchor::MiddleRight);
    strength->raycastTarget = false;
    attack->gameObject().AddComponent<ActionShortcut>([](ActionShortcut& s) { s.action = GameAction::Action; });
    attack->gameObject().SetActive(false);
    GameObject* follower = GameObject::Create("AttackButtonFollower", canvas);
    parts.attack = follower->AddComponent<IslandAttackButton>([&](IslandAttackButton& b) {
        b.button = &attack->gameObject();
        b.stars = attackStars;
        b.strength = strength;
        // Clear of the purse, the hold and the escort panels on the left, the minimap and the
        // more-games button on the right, the counter and the situation panels at the top, and
        // the stick and the guns at the bottom.
        Hud::KeepClearOfPanels(canvas, b.follow);
    });
    Ref<IslandAttackButton> attackRef(parts.attack);
    attack->onClick.Subscribe([attackRef] {
        if (IslandAttackButton* b = attackRef.get()) b->ShowAttackInterface();
    });

    // Raid panel, at the top of the column under the island counter.
    Image* raid = UiFactory::Panel(canvas, "RaidPanel", UiAnchors::Top({0, -84}), {320, 70}, Color(0.45f, 0.05f, 0.05f, 0.75f),
                                   ProceduralSprites::RoundedRect(14));
    Text* raidTitle = UiFactory::Label(&raid->transform(), "Target", "", 20, UiAnchors::Top({0, -6}), {300, 28});
    Text* timer = UiFactory::Label(&raid->transform(), "Timer", "", 26, UiAnchors::Bottom({0, 6}), {300, 30},
                                   Color(1.0f, 0.9f, 0.6f));
    raid->gameObject().SetActive(false);
    Hud::AddToTopStack(canvas, raid->gameObject());
    parts.raidPanel = &raid->gameObject();
    if (raids) {
        raids->recaptureState = &raid->gameObject();
        raids->timerText = timer;
        raids->targetIslandName = raidTitle;
    }
    return parts;
}

}  // namespace gw::IslandHud
