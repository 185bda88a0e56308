#include "game/scenes/BattleTestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/core/RunContext.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/GameSetup.h"
#include "game/art/SeaArt.h"
#include "game/art/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/combat/CombatEffects.h"
#include "game/ai/Factions.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/FireButton.h"
#include "game/combat/HPBar2D.h"
#include "game/combat/ShipFire.h"
#include "game/combat/ShipFireManualButtons.h"
#include "game/combat/ShipFireZoneRenderer.h"
#include "game/combat/ShipSinking.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/Catalogues.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ControlStick.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipInfo.h"
#include "game/ship/ShipInfoSelector.h"
#include "game/ship/ShipMovement.h"
#include "game/ship/ShipParams.h"
#include "game/templates/CombatTemplates.h"

namespace gw {

namespace {

// The battle's ship models by hull level, kept for the run.
struct BattleShips {
    ShipInfo infos[CombatTemplates::kShipLevels];
    ShipInfoSelector selector;
};

FireButton* MakeFireButton(Transform* hud, const char* name, const char* label, const UiAnchors& at) {
    Button* b = UiFactory::MakeButton(hud, name, label, at, {150, 64}, Color(0.72f, 0.22f, 0.16f), Color::White(), 22);
    GameObject& go = b->gameObject();
    Image* reload = UiFactory::Panel(&go.transform(), "Reload", UiAnchors::Stretch(), {0, 0}, {0, 0, 0, 0.45f},
                                     ProceduralSprites::White());
    reload->type = Image::Type::Filled;
    reload->fillMethod = Image::FillMethod::Horizontal;
    reload->fillOrigin = Image::OriginRight;
    reload->fillAmount = 0.0f;
    Image* inactive = UiFactory::Panel(&go.transform(), "Inactive", UiAnchors::Stretch(), {0, 0}, {0.2f, 0.2f, 0.2f, 0.35f},
                                       ProceduralSprites::White());
    Image* inZone = UiFactory::Panel(&go.transform(), "InZone", UiAnchors::At({1, 1}, {-6, -6}), {14, 14},
                                     {1.0f, 0.85f, 0.2f, 1.0f}, ProceduralSprites::Circle(32));
    Text* count = UiFactory::Label(&go.transform(), "Count", "0", 16, UiAnchors::At({0, 0}, {8, 4}), {30, 20},
                                   Color::White(), TextAnchor::LowerLeft);
    return go.AddComponent<FireButton>([&](FireButton& f) {
        f.button = b;
        f.reloadIndicator = reload;
        f.stateInactive = &inactive->gameObject();
        f.stateInsidezone = &inZone->gameObject();
        f.cannonsCount = count;
    });
}

void AddHullBody(GameObject& ship, float mass) {
    ship.AddComponent<Rigidbody>([&](Rigidbody& rb) {
        rb.mass = mass;
        rb.drag = 1.0f;
        rb.angularDrag = 3.0f;
    });
    ship.AddComponent<BoxCollider>([](BoxCollider& c) {
        c.size = {2.4f, 5.0f, 7.0f};
        c.center = {0, 1.5f, 0};
    });
    ship.SetLayer(Layers::Ships);
}

// A hit-point bar on screen for a receiver, fed by its hit-point changes.
void AddScreenBar(GameObject& ship, DamageReciever& r) {
    auto* bar = ship.AddComponent<HPBar2D>(
        [](HPBar2D& b) { b.visualsTemplate = Templates::Find(CombatTemplates::kHPBar2D); });
    Ref<HPBar2D> ref(bar);
    r.onHPModified.Subscribe([ref](float h) {
        if (ref) ref->SetHP(h);
    });
}

GameObject* MakeEnemy(const char* name, Vector3 pos, float yaw, Faction* f, const ShipInfoSelector* selector) {
    GameObject* go = GameObject::CreateInactive(name);
    go->transform().SetPosition(pos);
    go->transform().SetEulerAngles({0, yaw, 0});
    AddHullBody(*go, 60.0f);
    go->AddComponent<ShipParams>([](ShipParams& p) { p.InitParams(5, 0, 0, 0, 0); });
    GameObject* holder = GameObject::Create("ShipHolder", &go->transform());
    go->AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = selector;
        s.faction = f;
        s.shipHolder = holder;
    });
    auto* r = go->AddComponent<DamageReciever>();
    AddScreenBar(*go, *r);
    auto* sink = go->AddComponent<ShipSinking>();
    Ref<ShipSinking> sinkRef(sink);
    r->onDeath.Subscribe([sinkRef] {
        if (sinkRef) sinkRef->Sink();
        ++Stats().shipsSunk;
    });
    go->SetActive(true);
    return go;
}

// The battle's sound player: one source for every combat sound; of each kind (shot,
// burst, splash) at most one starts every 0.1 s, so a broadside does not pile up.
struct BattleSounds {
    std::shared_ptr<AudioClip> cannon, splash, explosion;
    double nextAllowed[3] = {0, 0, 0};
};

void AddSoundPlayer() {
    BattleSounds& s = RunState<BattleSounds>();
    if (!s.cannon) {
        s.cannon = Sounds::Cannon();
        s.splash = Sounds::Splash();
        s.explosion = Sounds::Explosion();
    }
    for (double& t : s.nextAllowed) t = 0.0;
    GameObject* go = GameObject::Create("BattleSounds");
    Ref<AudioSource> source(go->AddComponent<AudioSource>());
    CombatEffects::Get().soundManager = [source](const std::string& clip, int kind) {
        BattleSounds& st = RunState<BattleSounds>();
        if (!source || kind < 0 || kind > 2) return;
        const double now = Time::timeSinceLevelLoadD();
        if (st.nextAllowed[kind] > now) return;
        st.nextAllowed[kind] = now + 0.1;
        const auto& c = clip == "splash" ? st.splash : clip == "explosion" ? st.explosion : st.cannon;
        source->PlayOneShot(c, kind == CombatEffects::FCT_WATER ? 0.6f : 1.0f);
    };
}

}  // namespace

void BuildBattleTestScene(Scene& /*scene*/) {
    Factions::EnsureLoaded();
    CombatTemplates::Register();
    BattleShips& ships = RunState<BattleShips>();
    ships.selector.ships.clear();
    for (int level = 0; level < CombatTemplates::kShipLevels; ++level) {
        ships.infos[level].id = CombatTemplates::ShipModelName(level);
        ships.infos[level].mesh = Templates::Find(ships.infos[level].id);
        ships.selector.ships.push_back(&ships.infos[level]);
    }

    AddSoundPlayer();

    // Light, sea and camera.
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    SeaArt::ApplySkyAndFog(160.0f, 700.0f);
    SeaArt::BuildSea(nullptr, 1400.0f, 90);

    GameObject* level = GameObject::Create("Level");
    Canvas* hud = UiFactory::MakeCanvas("HUD");
    RectTransform* bars = UiFactory::Element(&hud->transform(), "Bars", UiAnchors::Stretch(), {0, 0});

    // The player's ship: auto-fire with predicted aim, the buttons and the stick.
    Faction* player = Factions::Player();
    GameObject* me = GameObject::CreateInactive("Player");
    me->transform().SetPosition({0, 0, 0});
    AddHullBody(*me, 50.0f);
    me->AddComponent<ShipParams>([](ShipParams& p) { p.use_players_params = true; });
    GameObject* holder = GameObject::Create("ShipHolder", &me->transform());
    me->AddComponent<Ship>([&](Ship& s) {
        s.shipSelector = &ships.selector;
        s.faction = player;
        s.shipHolder = holder;
    });
    me->AddComponent<ShipMovement>();

    RectTransform* stickArea = UiFactory::Element(&hud->transform(), "Stick", UiAnchors::BottomLeft({40, 40}), {180, 180});
    Image* wheel = UiFactory::Panel(&stickArea->transform(), "Wheel", UiAnchors::Stretch(), {0, 0}, {1, 1, 1, 0.25f},
                                    ProceduralSprites::Circle(128));
    Image* knob = UiFactory::Panel(&wheel->transform(), "Knob", UiAnchors::Center(), {70, 70}, {1, 1, 1, 0.7f},
                                   ProceduralSprites::Circle(64));
    auto* stick = stickArea->gameObject().AddComponent<ControlStick>([&](ControlStick& c) {
        c.knob = &knob->rectTransform();
        c.wheel_obj = &wheel->rectTransform();
        c.control_width = 70.0f;
    });
    me->AddComponent<ControlledByPlayerShip>([&](ControlledByPlayerShip& c) { c.control = stick; });

    const Template* ball = Templates::Find(CombatTemplates::kBall);
    auto* dr = me->AddComponent<DamageReciever>();
    AddScreenBar(*me, *dr);
    me->AddComponent<ShipFire>([&](ShipFire& f) {
        f.bulletTemplate = ball;
        f.showFireZone = true;
        f.useAutoAiming = true;
    });
    std::array<FireButton*, 4> buttons = {
        MakeFireButton(&hud->transform(), "FireAhead", "AHEAD", UiAnchors::BottomRight({-190, 150})),
        MakeFireButton(&hud->transform(), "FireRight", "RIGHT", UiAnchors::BottomRight({-30, 80})),
        MakeFireButton(&hud->transform(), "FireBehind", "BEHIND", UiAnchors::BottomRight({-190, 10})),
        MakeFireButton(&hud->transform(), "FireLeft", "LEFT", UiAnchors::BottomRight({-350, 80})),
    };
    me->AddComponent<ShipFireManualButtons>([&](ShipFireManualButtons& m) {
        m.bulletTemplate = ball;
        m.useAutoAiming = true;
        for (size_t i = 0; i < 4; ++i) m.buttons[i] = buttons[i];
    });

    // The hub.
    GameObject* hubObj = GameObject::CreateInactive("SceneInfo");
    hubObj->AddComponent<SceneInfo>([&](SceneInfo& h) {
        h.playersTransform = me;
        h.playersFaction = player;
        h._levelHolder = level;
        h._level2DHolder = &bars->gameObject();
        h.fireZoneTemplate = Templates::Find(ShipFireZoneRenderer::kTemplateName);
        h.sailsPalette = Catalogues::FindColors(Catalogues::kSailsPalette);
        h.hullPalette = Catalogues::FindColors(Catalogues::kHullPalette);
    });
    hubObj->SetActive(true);
    me->SetActive(true);

    // Two pirates lying still, one on each beam.
    Faction* pirates = Factions::Find("pirates");
    MakeEnemy("Enemy1", {13, 0, 2}, 10.0f, pirates, &ships.selector);
    MakeEnemy("Enemy2", {-14, 0, -3}, -20.0f, pirates, &ships.selector);

    GameObject* cam = GameObject::Create("MainCamera");
    cam->tag = "MainCamera";
    cam->transform().SetRotation(Quat::Euler(38.0f, 0.0f, 0.0f));
    cam->AddComponent<Camera>([](Camera& c) {
        c.fieldOfView = 55.0f;
        c.farClipPlane = 2500.0f;
        c.backgroundColor = SeaArt::SkyColor();
    });
    cam->AddComponent<CameraFollow3D>([&](CameraFollow3D& f) {
        f.target = me;
        f.offset = {0.0f, 28.0f, -34.0f};
        f.rotation_speed = 30.0f;
    });
}

}  // namespace gw
