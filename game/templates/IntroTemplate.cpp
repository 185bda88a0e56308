#include "game/templates/IntroTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ai/Factions.h"
#include "game/core/IntroSequence.h"
#include "game/core/MoveChildObject.h"
#include "game/core/StartSceneAttackerShip.h"
#include "game/core/StartSceneTrigger.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"
#include "game/templates/SeaShips.h"
#include "game/templates/ShipModels.h"
#include "game/ui/BackButton.h"
#include "game/ui/TabletCanvasScaler.h"
#include "game/ui/UiContent.h"

namespace gw {
namespace {
// Above the pause button, so the back key skips the scene rather than pausing; below every
// window, so a window opened meanwhile closes first.
constexpr int32_t kIntroBackPriority = (BackPriority::Hud + BackPriority::Pause) / 2;

// The course along the player's heading with its cues, and "end" at the last moment.
ControllerPtr PathController() {
    const UiContent& ui = UiContent::Get();
    auto clip = AnimationClip::Create("intro_sail", ui.introSeconds);
    clip->Track("", AnimProperty::PositionX, AnimationCurve::Constant(ui.introSide))
        .Track("", AnimProperty::PositionZ, AnimationCurve::Line(0, ui.introFrom, ui.introSeconds, ui.introTo));
    for (const IntroCue& c : ui.introCues) clip->Event(c.at, c.kind, c.value);
    clip->Event(ui.introSeconds, "end");
    auto c = AnimatorController::Create();
    c->State("Sail", clip);
    return c;
}

GameObject* MakeAttacker() {
    GameObject* ship = GameObject::CreateInactive("IntroShip");
    GameObject* holder = GameObject::Create("Model", &ship->transform());
    ship->AddComponent<ShipParams>([](ShipParams& p) { p.hull = UiContent::Get().introHullSteps; });
    auto* s = ship->AddComponent<Ship>([&](Ship& sh) {
        sh.shipSelector = ShipModels::Selector();
        sh.shipHolder = holder;
        sh.faction = Factions::Find("pirates");
    });
    ship->AddComponent<StartSceneAttackerShip>([&](StartSceneAttackerShip& a) {
        a.bullet = Templates::Find(SeaShips::kBall);
        a.ship = s;
    });
    ship->SetActive(true);
    return ship;
}
}  // namespace

namespace IntroTemplate {

IntroParts Build(GameObject* playerShip) {
    IntroParts parts;
    GameObject* root = GameObject::Create("Intro");
    GameObject* path = GameObject::Create("Path", &root->transform());
    auto* anim = path->AddComponent<Animator>([](Animator& a) { a.controller = PathController(); });
    auto* follow = path->AddComponent<MoveChildObject>();

    // The skip layer lies under the HUD: taps on the controls still reach them.
    Canvas* canvas = UiFactory::MakeCanvas("IntroSkip", {1280, 720}, 0.5f, -10);
    canvas->gameObject().AddComponent<TabletCanvasScaler>();
    Image* layer = UiFactory::Panel(&canvas->transform(), "Layer", UiAnchors::Stretch(), {0, 0}, Color(0, 0, 0, 0));
    Button* skip = layer->gameObject().AddComponent<Button>();
    // Under the home island's name, which shows at the top while the introduction plays.
    // Narrow enough to pass between the hold and the reward buttons on a 4:3 screen.
    Image* pill = UiFactory::Panel(&layer->transform(), "HintBox", UiAnchors::Top({0, -128}), {440, 40},
                                   Color(0.02f, 0.06f, 0.11f, 0.55f), ProceduralSprites::RoundedRect(18));
    pill->raycastTarget = false;
    Text* hint = UiFactory::Label(&pill->transform(), "Hint", Texts::Get("intro_skip"), 22, UiAnchors::Stretch(), {0, 0},
                                  Color(1, 1, 1, 0.9f));
    hint->wrap = false;
    hint->bestFit = true;   // the Russian line is the longest
    hint->minSize = 14;
    hint->maxSize = 22;
    hint->GetComponent<RectTransform>()->Stretch(12, 0, 12, 0);
    LocalizedText::Set(hint, "intro_skip");
    canvas->gameObject().SetActive(false);

    parts.intro = root->AddComponent<IntroSequence>([&](IntroSequence& s) {
        s.path = anim;
        s.follow = follow;
        s.skipLayer = &canvas->gameObject();
        s.player = playerShip;
        s.makeAttacker = MakeAttacker;
    });
    Ref<IntroSequence> intro(parts.intro);
    skip->onClick.Subscribe([intro] {
        if (intro) intro->Skip();
    });
    root->AddComponent<BackButton>([&](BackButton& b) { b.priority = kIntroBackPriority; })->onBack.Subscribe([intro] {
        if (intro) intro->Skip();
    });
    root->SetActive(false);

    GameObject* trigger = GameObject::Create("StartSceneTrigger");
    parts.trigger = trigger->AddComponent<StartSceneTrigger>();
    Ref<GameObject> rootRef(root);
    parts.trigger->onShowScene.Subscribe([rootRef] {
        if (rootRef) rootRef->SetActive(true);
    });
    return parts;
}

}  // namespace IntroTemplate
}  // namespace gw
