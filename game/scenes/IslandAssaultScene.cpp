/*
 * Builds the battle at one island: picks the target, puts the sea scene, the island and a border
 * round it, then swaps parts of the sea's HUD for an assault panel and a retreat button. Three
 * windows are made next, two for the end of the battle and one that asks before leaving. The
 * IslandAssault component comes last because it is handed the ship, spawner, windows and texts
 * made before it. The buttons then only call back into that component or show and hide the
 * question.
 */
#include "game/scenes/IslandAssaultScene.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayerData.h"
#include "game/islands/ActionGameSpawnDefenders.h"
#include "game/islands/CapturedIslandsCounter.h"
#include "game/islands/IslandAssault.h"
#include "game/islands/IslandBattleSettings.h"
#include "game/islands/IslandCapturable.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/scenes/AssaultContent.h"
#include "game/scenes/SeaScene.h"
#include "game/scenes/WorldContent.h"
#include "game/templates/IslandTemplates.h"
#include "game/ui/IslandNameBanner.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/PopupWindow.h"

namespace gw {
namespace {

const Color kDim(0.72f, 0.8f, 0.88f);
using WindowTemplates::kGold;   // one gold for every window

Text* Said(Transform* parent, const std::string& name, const std::string& key, int size, const UiAnchors& at, Vector2 box,
           Color c = Color::White(), TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = UiFactory::Label(parent, name, Texts::Get(key), size, at, box, c, align);
    LocalizedText::Set(t, key);
    return t;
}

// The end of the battle: a title, a line and the way back (the back key takes it too).
WindowParts EndWindow(const char* name, const char* titleKey, const char* textKey, Button** back) {
    WindowLayout layout;
    layout.name = name;
    layout.titleKey = titleKey;
    layout.size = {640, 320};
    layout.closeButton = false;
    // With no close button and no closing by the back key, the window is left through its button
    // or through the back action that the scene builder subscribes.
    layout.backCloses = false;
    WindowParts w = WindowTemplates::Build(layout);
    Text* t = Said(&w.body->transform(), "Text", textKey, 22, UiAnchors::Stretch(), {0, 0}, kDim, TextAnchor::UpperCenter);
    t->GetComponent<RectTransform>()->Stretch(10, 80, 10, 14);
    *back = WindowTemplates::AddButton(&w.body->transform(), "BackToSea", "assault_back", UiAnchors::Bottom({0, 0}), {280, 70});
    return w;
}

// The stored ship's position, if the sea stored one.
bool StoredShipPosition(Vector2& at) {
    // The largest int32 serves as the default, so a missing coordinate is told apart from a stored
    // 0. If either one is missing, the output stays untouched, and the caller relies on that to
    // keep the world's start position.
    constexpr int32_t kNever = std::numeric_limits<int32_t>::max();
    const int32_t x = PlayerData::GetInt("sv_posX", kNever), z = PlayerData::GetInt("sv_posZ", kNever);
    if (x == kNever || z == kNever) return false;
    at = Vector2(static_cast<float>(x), static_cast<float>(z));
    return true;
}

// The way back of a button or a back key.
void SubscribeBackToSea(Action& on, IslandAssault* assault) {
    // The subscription holds a Ref and tests it on each call, so a press that comes when the
    // assault no longer exists does nothing.
    Ref<IslandAssault> ref(assault);
    on.Subscribe([ref] {
        if (ref) ref->BackToSea();
    });
}

}  // namespace

// An island named by the settings is returned at once and the settings stay as they are. Otherwise
// one pass over the world's islands keeps the lowest score, and on a tie the earlier one in the
// list. The result is null only when the world has no islands.
const IslandContent* ResolveAssaultIsland() {
    const WorldContent& world = WorldContent::Get();
    if (const IslandContent* named = WorldContent::FindIsland(IslandBattleSettings::islandId())) return named;
    Vector2 from = world.startPos;
    StoredShipPosition(from);
    const IslandContent* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const IslandContent& c : world.islands) {
        const bool held = c.capturedByDefault || PlayerData::GetInt("island_" + c.id, 0) != 0;
        // The penalty outweighs any real distance: a held island 200 away scores about 1e9 and
        // loses to a free one 5000 away. Held islands stay in the running, so a world with every
        // island held still yields a target.
        const float d = glm::length(c.pos - from) + (held ? 1e9f : 0.0f);   // an island held only when all are
        if (d < bestD) {
            bestD = d;
            best = &c;
        }
    }
    // Id and skill are stored together, because the scene builder later reads the defenders' skill
    // from these settings and not from the island.
    if (best) {
        IslandBattleSettings::SetIslandId(best->id);
        IslandBattleSettings::SetDefendersSkill(best->shipsSkill);
    }
    return best;
}

void BuildIslandAssaultScene(Scene& /*scene*/) {
    const IslandContent* target = ResolveAssaultIsland();
    const AssaultContent& ac = AssaultContent::Get();
    GameObject* settingsObj = GameObject::Create("BattleSettings");
    auto* settings = settingsObj->AddComponent<IslandBattleSettings>();
    if (!target) {   // a world without islands: the sea is all there is to go back to
        SeaScene::Build(SeaSceneSetup{});
        return;
    }
    SeaSceneSetup setup;
    // Fills in the ship's position and heading, so it has to run before the sea is built from this
    // setup.
    IslandTemplates::AssaultStart(*target, setup.shipPos, setup.shipYaw);
    setup.storedState = false;    // the sea's stored ship stays as it was left
    setup.deathWindow = false;    // a sinking here loses the assault
    SeaSceneParts sea = SeaScene::Build(setup);
    GameObject* islands = GameObject::Create("Islands");
    IslandTemplates::AssaultIsland isle = IslandTemplates::MakeAssaultIsland(*target, &islands->transform());
    // Measured from the island's centre: a capture zone of 130 with a border 180 beyond it gives
    // 310.
    const float r = target->zoneRadius + ac.borderBeyondZone;
    SeaScene::MakeBorder(target->pos, Vector2(r, r), ac.borderWidth);

    // The HUD: the island's name and its defenders in place of the island counter, and a retreat.
    Transform* hud = sea.hudCanvas;
    // The counter component sits on the HUD object itself and not on its panel, so hiding the
    // panel alone would leave it enabled. Both steps are needed.
    if (auto* counter = hud->gameObject().GetComponent<CapturedIslandsCounter>()) counter->SetEnabled(false);
    if (Transform* counter = hud->Find("IslandsPanel")) counter->gameObject().SetActive(false);
    // The assault panel names the island: the sea's name band would only repeat it over the island.
    if (IslandNameBanner* band = sea.hud.islandName) band->gameObject().SetActive(false);
    Image* panel = UiFactory::Panel(hud, "AssaultPanel", UiAnchors::Top({0, -16}), {420, 56}, Color(0.05f, 0.12f, 0.2f, 0.62f),
                                    ProceduralSprites::RoundedRect(14));
    // The panel is for display only and must not catch presses meant for what lies under it.
    panel->raycastTarget = false;
    Transform* p = &panel->transform();
    Said(p, "Title", "assault_title", 18, UiAnchors::TopLeft({14, -4}), {150, 24}, kDim, TextAnchor::MiddleLeft);
    // One line beside the defenders' count; a long name (in Russian) shrinks to fit.
    Text* name = Said(p, "Island", target->title, 22, UiAnchors::BottomLeft({14, 4}), {300, 26}, Color::White(), TextAnchor::MiddleLeft);
    name->wrap = false;
    name->bestFit = true;
    name->maxSize = 22;
    name->minSize = 14;
    Said(p, "DefendersLabel", "assault_defenders", 18, UiAnchors::TopRight({-14, -4}), {150, 24}, kDim, TextAnchor::MiddleRight);
    // A plain label without a text key, since it shows a number; the assault receives it below as
    // its defenders' text.
    Text* left = UiFactory::Label(p, "Defenders", "0", 24, UiAnchors::BottomRight({-14, 4}), {80, 26}, kGold, TextAnchor::MiddleRight);
    Button* retreat = WindowTemplates::AddButton(hud, "Retreat", "assault_retreat", UiAnchors::Bottom({0, 24}), {180, 50},
                                                 WindowTemplates::kDanger);

    // EndWindow fills both pointers, and the subscriptions below use them without a null test.
    Button* backWon = nullptr;
    Button* backLost = nullptr;
    WindowParts won = EndWindow("AssaultWon", "assault_won_title", "assault_won_text", &backWon);
    WindowParts lost = EndWindow("AssaultLost", "assault_lost_title", "assault_lost_text", &backLost);
    WindowLayout ask;
    ask.name = "AssaultLeave";
    ask.titleKey = "assault_leave_title";
    ask.size = {600, 300};
    ask.closeButton = false;
    // Unlike the end windows, this one keeps the layout's default for closing by the back key and
    // only sets its priority.
    ask.backPriority = BackPriority::Dialog;
    WindowParts leave = WindowTemplates::Build(ask);
    Said(&leave.body->transform(), "Text", "assault_leave_text", 22, UiAnchors::Top({0, 0}), {560, 90}, kDim);
    Button* yes = WindowTemplates::AddButton(&leave.body->transform(), "Leave", "assault_leave_yes", UiAnchors::Bottom({-135, 0}),
                                             {240, 70}, WindowTemplates::kDanger);
    Button* no = WindowTemplates::AddButton(&leave.body->transform(), "Stay", "assault_leave_no", UiAnchors::Bottom({135, 0}),
                                            {240, 70});

    // The setup lambda captures the builder's locals by reference, so it may only run during this
    // call. Whatever must outlive the builder is copied into the component's fields here.
    auto* assault = GameObject::Create("Assault")->AddComponent<IslandAssault>([&](IslandAssault& a) {
        a.spawner = isle.spawner;
        a.island = isle.island;
        a.settings = settings;
        a.player = sea.ship->GetComponent<DamageReciever>();
        a.wonWindow = won.popup;
        a.lostWindow = lost.popup;
        a.defendersText = left;
        a.leaveButton = &retreat->gameObject();
        a.skill = IslandBattleSettings::defendersSkill();
    });
    Ref<IslandAssault> ref(assault);
    Ref<PopupWindow> leavePopup(leave.popup);
    // Both end windows lead to the same way back, by button or by back key. A window built without
    // a back handler contributes a null, which the loop skips.
    for (Action* a : {&backWon->onClick, &backLost->onClick, won.back ? &won.back->onBack : nullptr,
                      lost.back ? &lost.back->onBack : nullptr})
        if (a) SubscribeBackToSea(*a, assault);
    // Retreat only opens the question. The assault is left when "yes" calls Leave, while "no"
    // hides the window and the battle's objects are not touched.
    retreat->onClick.Subscribe([leavePopup] {
        if (leavePopup) leavePopup->ShowIfHidden();
    });
    yes->onClick.Subscribe([ref] {
        if (ref) ref->Leave();
    });
    no->onClick.Subscribe([leavePopup] {
        if (leavePopup) leavePopup->HideWindow();
    });
}

}  // namespace gw
