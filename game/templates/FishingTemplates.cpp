/*
 * Builds the fishing grounds at sea and the fishing gear of the player's ship. MakeGround makes a
 * trigger with a live look and an emptied look, and hands both to a FishingZone. AttachToPlayer
 * hangs the nets on the ship, lays out the HUD panel and ties them together: the controller drives
 * one progress list, which feeds both the nets and the panel's clock, while FishingInfo holds the
 * panel's rows and the zone that the refill button acts on. Prices, heights and net speeds come
 * from DangerTunables.
 */
#include "game/templates/FishingTemplates.h"

#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtPalette.h"
#include "game/art/FishingArt.h"
#include "game/art/SpriteArt.h"
#include "game/core/PlayersResources.h"
#include "game/core/Purchase.h"
#include "game/core/SceneInfo.h"
#include "game/economy/CargoKinds.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingInfo.h"
#include "game/fishing/FishingProgressImage.h"
#include "game/fishing/FishingProgressNet3D.h"
#include "game/fishing/FishingZone.h"
#include "game/islands/IslandCapturable.h"
#include "game/templates/HudTemplate.h"
#include "game/localisation/LocalizedText.h"
#include "game/scenes/SeaZonesContent.h"
#include "game/ship/Ship.h"
#include "game/templates/DangerTunables.h"
#include "game/ui/ButtonClickSound.h"
#include "game/ui/Icons.h"

namespace gw::FishingTemplates {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

// Unlit, so the colour shows the same whatever the light. Blending is turned on just for an alpha
// below 1.
std::shared_ptr<Material> Flat(Color c, const char* name) {
    auto m = Material::Create(c, name);
    m->unlit = true;
    m->transparent = c.a < 1.0f;
    return m;
}

// Takes the mesh and material as shared pointers by value, so a caller may pass the same ones to
// several objects, as the fish and the side nets do. The setup callback moves them out of these
// parameters by reference, so it has to run within the AddComponent call.
GameObject* Draw(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.material = std::move(mat);
    });
    return go;
}

// A sine around mean that covers exactly one period, so a looping clip joins without a jump.
// Wave(28, 0.9, 0, 6) starts at 6 and swings between -22 and 34.
AnimationCurve Wave(float a, float period, float phase, float mean = 0.0f) {
    return AnimationCurve::Function([=](float t) { return mean + a * std::sin(2.0f * Mathf::PI * t / period + phase); },
                                    period);
}

// The live look of a ground: ring, shoals, fish that leap now and then, gulls overhead.
void BuildShoal(GameObject& normal, float radius) {
    Draw("Ring", &normal.transform(), FishingArt::RingMesh(radius, 1.4f, 48), Flat(Color(0.92f, 0.98f, 1.0f, 0.55f), "ring"))
        ->transform()
        .SetLocalPosition({0, 0.35f, 0});
    // At 0.8 of the radius the shoal keeps inside the ring: 16 for a ground of 20.
    Draw("Shoal", &normal.transform(), FishingArt::ShoalMesh(radius * 0.8f, 7u), Flat(Color(0.03f, 0.12f, 0.2f, 0.55f), "shoal"))
        ->transform()
        .SetLocalPosition({0, 0.3f, 0});
    // Leaping fish: each leaps once a cycle, at its own moment.
    Clip leap = AnimationClip::Create("fish leap", 3.2f, true);
    // The fish waits at -2.5 for the first 2 seconds, then rises from -1 to 2.2 at 2.35 and is
    // back at -1 by 2.7. It then drops to -2.5 again, the height the next cycle starts from.
    leap->Track("", AnimProperty::PositionY,
                AnimationCurve{{0.0f, -2.5f, Ease::Step}, {2.0f, -1.0f, Ease::OutQuad}, {2.35f, 2.2f, Ease::InQuad},
                               {2.7f, -1.0f, Ease::Step}, {2.75f, -2.5f}, {3.2f, -2.5f}});
    // Forward travel happens between 2.0 and 2.7, together with the leap. The jump from 2.5 back
    // to -2 falls at the loop's seam, while the fish is at its lowest.
    leap->Track("", AnimProperty::PositionZ, AnimationCurve{{0.0f, -2.0f, Ease::Step}, {2.0f, -2.0f}, {2.7f, 2.5f, Ease::Step}, {3.2f, 2.5f}});
    // Pitch turns from -50 to 60 degrees over the same 0.7 seconds, so the fish leaves nose up and
    // enters nose down.
    leap->Track("", AnimProperty::RotationX, AnimationCurve{{0.0f, -50.0f, Ease::Step}, {2.0f, -50.0f}, {2.7f, 60.0f}, {3.2f, 60.0f}});
    auto leapCtrl = AnimatorController::Create();
    leapCtrl->State("Leap", leap);
    auto fishMesh = FishingArt::FishMesh(1.6f);
    auto fishMat = Material::Create(Color::White(), "fish");
    for (int i = 0; i < 5; ++i) {
        // The holder carries the random place and heading. The clip writes the fish's own local
        // position and pitch, so a place set on the fish itself would be overwritten.
        GameObject* holder = GameObject::Create("Leaper", &normal.transform());
        // Between 0.1 and 0.6 of the radius from the centre: 2 to 12 for a ground of 20.
        const float a = Random::Range(0.0f, 6.2831853f), d = Random::Range(0.1f, 0.6f) * radius;
        holder->transform().SetLocalPosition({std::sin(a) * d, 0, std::cos(a) * d});
        holder->transform().SetLocalEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
        GameObject* fish = Draw("Fish", &holder->transform(), fishMesh, fishMat);
        auto* an = fish->AddComponent<Animator>([&](Animator& x) {
            x.controller = leapCtrl;
            // The 3.2 second cycle thus lasts about 2.8 to 3.8 seconds, so fish that happen to
            // leap together drift apart again.
            x.speed = Random::Range(0.85f, 1.15f);
        });
        an->Play("Leap", Random::Value());
    }
    // Gulls circle above the shoal, flapping.
    Clip circle = AnimationClip::Create("gulls circle", 14.0f, true);
    // One even turn in 14 seconds; 360 degrees is the same heading as 0, so the loop doesn't show.
    circle->Track("", AnimProperty::RotationY, AnimationCurve::Line(0.0f, 0.0f, 14.0f, 360.0f));
    auto circleCtrl = AnimatorController::Create();
    circleCtrl->State("Circle", circle);
    Clip flap = AnimationClip::Create("gull flap", 0.9f, true);
    // The tracks find the wings by child name, so "WingL" and "WingR" must match the names in the
    // gull that BuildGull makes. The right wing has both swing and mean negated, which mirrors the
    // left.
    flap->Track("WingL", AnimProperty::RotationZ, Wave(28.0f, 0.9f, 0.0f, 6.0f));
    flap->Track("WingR", AnimProperty::RotationZ, Wave(-28.0f, 0.9f, 0.0f, -6.0f));
    // The phase of 1.2 sets the body's bob off from the wing beat.
    flap->Track("", AnimProperty::PositionY, Wave(0.6f, 0.9f, 1.2f));
    auto flapCtrl = AnimatorController::Create();
    flapCtrl->State("Flap", flap);
    GameObject* flock = GameObject::Create("Gulls", &normal.transform());
    flock->transform().SetLocalPosition({0, 13.0f, 0});
    // Turning this one parent carries all the gulls round; they need no circling motion of their
    // own.
    flock->AddComponent<Animator>([&](Animator& x) { x.controller = circleCtrl; })->Play("Circle", Random::Value());
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("Slot", &flock->transform());
        // 2.0944 radians is 120 degrees, which spreads the three gulls evenly around the circle.
        const float a = static_cast<float>(i) * 2.0944f;
        // Gives 0.45, 0.6 and 0.75 of the radius; with the 1.5 step in height below, no two gulls
        // share a path.
        const float r = radius * (0.45f + 0.15f * static_cast<float>(i));
        slot->transform().SetLocalPosition({std::sin(a) * r, static_cast<float>(i) * 1.5f, std::cos(a) * r});
        // Adding 90 degrees turns the heading from outward to along the path: at angle 0 the gull
        // is out on +Z and faces +X, the way a growing yaw carries it. The slot holds this pose
        // because the flap clip writes the gull's own height.
        slot->transform().SetLocalEulerAngles({0, a * Mathf::Rad2Deg + 90.0f, -18.0f});   // along the circle, banked
        GameObject* wl = nullptr, *wr = nullptr;
        GameObject* gull = FishingArt::BuildGull(&slot->transform(), 3.4f, &wl, &wr);
        gull->AddComponent<Animator>([&](Animator& x) { x.controller = flapCtrl; })->Play("Flap", Random::Value());
    }
    // What the ambient sharks smell.
    GameObject* fishZone = GameObject::Create("FishScent", &normal.transform());
    fishZone->SetLayer(Layers::Fish);
    fishZone->AddComponent<CircleCollider>([&](CircleCollider& c) {
        c.isTrigger = true;
        c.radius = radius * 0.5f;
        c.height = 4.0f;
    });
}

}  // namespace

// Makes the root inactive, fills in the collider, both looks and the zone, and activates it last,
// so the zone first wakes with its fields and looks in place.
FishingZone* MakeGround(const FishingGroundContent& c, IslandCapturable* island, Transform* parent) {
    const FishingTuning& t = DangerTunables::Get().fishing;
    GameObject* root = GameObject::CreateInactive(c.id, parent);
    // The content's position is a flat map point: its y becomes the world's z, and the ground sits
    // at height 0.
    root->transform().SetPosition({c.pos.x, 0.0f, c.pos.y});
    root->SetLayer(Layers::Triggers);
    root->AddComponent<CircleCollider>([&](CircleCollider& col) {
        col.isTrigger = true;
        col.radius = c.radius;
        col.height = t.zoneHeight;
    });
    GameObject* normal = GameObject::Create("Normal", &root->transform());
    BuildShoal(*normal, c.radius);
    GameObject* empty = GameObject::Create("Empty", &root->transform());
    Draw("Ring", &empty->transform(), FishingArt::RingMesh(c.radius, 1.0f, 48), Flat(Color(0.7f, 0.74f, 0.78f, 0.35f), "empty ring"))
        ->transform()
        .SetLocalPosition({0, 0.35f, 0});
    // A ground starts out showing its live look; the zone holds both objects to switch between
    // them.
    empty->SetActive(false);
    auto* zone = root->AddComponent<FishingZone>([&](FishingZone& z) {
        z.island = island;
        z.id = c.id;
        z.totalFishCount = c.stock;
        z.refreshTimeout = c.refreshTimeout;
        z.stateNormal = normal;
        z.stateReloading = empty;
    });
    root->SetActive(true);
    return zone;
}

// The ship must already have its Ship component, which the nets look up here. Parts are made in
// the order they depend on each other: the nets, the panel and its info, the progress list, and
// last the controller that is returned.
FishingController* AttachToPlayer(GameObject* ship, Transform* hudCanvas) {
    const FishingTuning& t = DangerTunables::Get().fishing;
    // Has to come before the lookup of "fish" for the controller at the end.
    CargoKinds::EnsureLoaded();

    // Nets: three sizes, two looks each; every look hangs a net on both sides and astern.
    GameObject* nets = GameObject::Create("Nets", &ship->transform());
    // Two groupings of the same nets: sets holds the whole looks by size, while left, right and
    // back are flat lists of six in the order size * 2 + look. The second look of the largest size
    // is sets[2][1] and entry 5 in the flat lists.
    std::vector<Ref<GameObject>> sets[3], left, right, back;
    // Lengths and depths go in pairs by size: 6 by 1.4, 8.5 by 2, 11 by 2.6.
    const float lengths[3] = {6.0f, 8.5f, 11.0f}, depths[3] = {1.4f, 2.0f, 2.6f};
    const Color twine[2] = {Color(0.78f, 0.66f, 0.45f), Color(0.36f, 0.5f, 0.36f)};
    const Color floats[2] = {ArtPalette::FlagRed, Color(0.98f, 0.8f, 0.2f)};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 2; ++k) {
            // The name joins the size, counted from 1, and the look, counted from 0: "Net10" to
            // "Net31".
            GameObject* look = GameObject::Create("Net" + std::to_string(s + 1) + std::to_string(k), &nets->transform());
            auto side = FishingArt::NetMesh(lengths[s], depths[s], false, twine[k], floats[k]);
            // The stern net is 0.6 of the side net's length: 3.6, 5.1 and 6.6 for the three sizes.
            auto astern = FishingArt::NetMesh(lengths[s] * 0.6f, depths[s], true, twine[k], floats[k]);
            auto mat = Material::Create(Color::White(), "net");
            GameObject* l = Draw("L", &look->transform(), side, mat);
            l->transform().SetLocalEulerAngles({0, 180.0f, 0});   // the side net opens outward, to port
            GameObject* r = Draw("R", &look->transform(), side, mat);
            GameObject* b = Draw("B", &look->transform(), astern, mat);
            left.push_back(l);
            right.push_back(r);
            back.push_back(b);
            // All looks start hidden; the progress component below gets them by size.
            look->SetActive(false);
            sets[s].push_back(look);
        }
    auto* net3d = nets->AddComponent<FishingProgressNet3D>([&](FishingProgressNet3D& n) {
        n.ship = ship->GetComponent<Ship>();
        n.netsLeft = left;
        n.netsRight = right;
        n.netsBack = back;
        n.fishingPanels1 = sets[0];
        n.fishingPanels2 = sets[1];
        n.fishingPanels3 = sets[2];
        n.showSpeed = t.netShowSpeed;
        n.hideSpeed = t.netHideSpeed;
    });

    // The panel, in the column under the island counter.
    GameObject* infoObj = GameObject::Create("FishingInfo", hudCanvas);
    const Color panelColour(0.05f, 0.12f, 0.2f, 0.62f);
    Image* panel = UiFactory::Panel(hudCanvas, "FishingPanel", UiAnchors::Top({0, -72}), {340, 92}, panelColour,
                                    ProceduralSprites::RoundedRect(12));
    Text* title = UiFactory::Label(&panel->transform(), "Title", "fishing_title", 18, UiAnchors::Top({0, -4}), {320, 24},
                                   Color(0.75f, 0.9f, 1.0f));
    LocalizedText::Set(title, "fishing_title");
    // This row and the "Empty" row further down fill the same place in the panel, so they are
    // meant to be shown one at a time.
    RectTransform* catchRow = UiFactory::Element(&panel->transform(), "Catch", UiAnchors::Bottom({0, 8}), {320, 56});
    Image* clockBack = UiFactory::Panel(&catchRow->transform(), "ClockBack", UiAnchors::At({0, 0.5f}, {8, 0}), {48, 48},
                                        Color(0, 0, 0, 0.35f), ProceduralSprites::Circle(128));
    Image* clock = UiFactory::Panel(&clockBack->transform(), "Clock", UiAnchors::Stretch(), {0, 0},
                                    Color(0.45f, 0.85f, 1.0f, 0.95f), ProceduralSprites::Circle(128));
    // The clock's fill needs the Filled type to have an effect. It runs round from the top and
    // starts at 0, an empty dial.
    clock->type = Image::Type::Filled;
    clock->fillMethod = Image::FillMethod::Radial360;
    clock->fillOrigin = Image::Origin360Top;
    clock->fillAmount = 0.0f;
    // Uses the sprite from the icon set when it is there and falls back to the drawn fish icon.
    UiFactory::Panel(&catchRow->transform(), "FishIcon", UiAnchors::At({0, 0.5f}, {72, 0}), {44, 44}, Color::White(),
                     Icons::Has("icon_fish") ? Icons::Find("icon_fish") : UiSprite{SpriteArt::IconTexture(SpriteArt::Icon::Fish)});
    Text* counter = UiFactory::Label(&catchRow->transform(), "Count", "0 / 0", 30, UiAnchors::Stretch(), {-130, 0},
                                     Color::White(), TextAnchor::MiddleLeft);
    // With 130 taken off the row's 320, the text is 190 wide; moved 70 right of centre it starts
    // 135 from the left, clear of the fish icon that ends at 116.
    counter->GetComponent<RectTransform>()->anchoredPosition = {70, 0};
    RectTransform* emptyRow = UiFactory::Element(&panel->transform(), "Empty", UiAnchors::Bottom({0, 8}), {320, 56});
    // One line left of the refill button; a long one ("Рыба кончилась, ещё через") shrinks to fit.
    Text* emptyLabel = UiFactory::Label(&emptyRow->transform(), "Label", "fishing_empty", 16, UiAnchors::At({0, 1}, {8, -2}),
                                        {160, 22}, Color(0.85f, 0.88f, 0.92f), TextAnchor::MiddleLeft);
    emptyLabel->wrap = false;
    emptyLabel->bestFit = true;
    emptyLabel->maxSize = 16;
    emptyLabel->minSize = 11;
    LocalizedText::Set(emptyLabel, "fishing_empty");
    Text* timer = UiFactory::Label(&emptyRow->transform(), "Timer", "00:00", 28, UiAnchors::At({0, 0}, {8, 2}), {170, 32},
                                   Color::White(), TextAnchor::MiddleLeft);
    Button* boost = UiFactory::MakeButton(&emptyRow->transform(), "Boost", "fishing_boost", UiAnchors::At({1, 0.5f}, {-6, 0}),
                                          {140, 50}, Color(0.85f, 0.62f, 0.12f), Color::White(), 16);
    // Must come before the price label is added, while the button's own label is the one Text
    // beneath it; otherwise the search could pick the price.
    LocalizedText::Set(boost->GetComponentInChildren<Text>(true), "fishing_boost");
    Text* cost = UiFactory::Label(&boost->transform(), "Cost", std::to_string(t.boostCost), 14, UiAnchors::Bottom({0, 2}),
                                  {120, 16}, Color(1.0f, 0.95f, 0.7f));
    // Lets a press on the price go through to the button under it.
    cost->raycastTarget = false;
    boost->gameObject().AddComponent<ButtonClickSound>();
    emptyRow->gameObject().SetActive(false);
    panel->gameObject().SetActive(false);
    Hud::AddToTopStack(hudCanvas, panel->gameObject());

    auto* info = infoObj->AddComponent<FishingInfo>([&](FishingInfo& i) {
        i.fishingPanel = &panel->gameObject();
        i.fishCounter = counter;
        i.reloadTimer = timer;
        i.stateFishing = &catchRow->gameObject();
        i.stateReloading = &emptyRow->gameObject();
    });
    Ref<FishingInfo> infoRef(info);
    // Copied into the handler by value, as the click comes long after this function has returned.
    // The label above shows the same number.
    const int price = t.boostCost;
    boost->onClick.Subscribe([infoRef, price] {
        // With no zone set there is nothing to refill, so the press ends here before any gold is
        // taken.
        if (!infoRef || !infoRef->zone) return;
        // The gold and the ground's refill land in one write.
        Purchase{.gold = price, .goods = [&] { infoRef->BoostZone(); }}.Make();
    });
    auto* image = infoObj->AddComponent<FishingProgressImage>([&](FishingProgressImage& p) { p.image = clock; });
    // Joins the two displays, so the controller has a single object to report progress to and the
    // nets and the clock get the same value.
    auto* list = ship->AddComponent<FishingProgressList>([&](FishingProgressList& l) { l.displays = {net3d, image}; });
    return ship->AddComponent<FishingController>([&](FishingController& f) {
        f.resource = CargoKinds::Find("fish");
        f.fishingProgress = list;
        // Lifts the catch line above the ship by the tuned height, 5 by default.
        f.popupOffset = {0.0f, t.popupHeight, 0.0f};
        f.popupColour = Color(0.75f, 0.92f, 1.0f);
        f.fishingInfo = info;
    });
}

}  // namespace gw::FishingTemplates
