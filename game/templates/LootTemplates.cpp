/*
 * Puts five named templates in the catalogue, three collectable pick-ups and two floating text
 * lines, and looks them up by name. Each registered function dresses an empty root object: Pickup
 * adds the trigger, the throw settings, the visible children and the reaction to being collected,
 * while Popup builds the label and optional icon and passes them to Popup2DText. Register has to
 * run before the lookups can find these templates.
 */
#include "game/templates/LootTemplates.h"

#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/PickupArt.h"
#include "game/art/Sounds.h"
#include "game/economy/ShipsPickerResourcesList.h"
#include "game/environment/FloatBob.h"
#include "game/environment/SoundsManager.h"
#include "game/ui/Popup2DText.h"

namespace gw::LootTemplates {
namespace {

void Visual(GameObject& root, std::shared_ptr<Mesh> mesh, Color tint, float scale) {
    GameObject* vis = GameObject::Create("Visual", &root.transform());
    // Only this child is scaled, so the beacon beside it and the trigger on the root keep their
    // own size whichever pick-up is built.
    vis->transform().SetLocalScale(Vector3(scale));
    vis->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = std::move(mesh);
        r.material = Material::Create(tint, "loot");
    });
    vis->AddComponent<FloatBob>();
    // A soft pillar of light marks loot from afar.
    GameObject* beam = GameObject::Create("Beacon", &root.transform());
    beam->AddComponent<MeshRenderer>([](MeshRenderer& r) {
        r.mesh = PickupArt::LightPillar();
        auto m = Material::Create(Color(1, 1, 1, 1), "beacon");
        // Unlit and free of fog, the pillar keeps its brightness in shade and at a distance.
        m->unlit = true;
        m->transparent = true;
        m->fog = false;
        r.material = m;
    });
}

// coins: the volume of the coins heard when it is collected (0: none).
void Pickup(GameObject& root, std::shared_ptr<Mesh> mesh, Color tint, float scale, float coins) {
    root.SetLayer(Layers::Pickups);
    root.AddComponent<CircleCollider>([](CircleCollider& c) {
        c.isTrigger = true;
        c.radius = 3.0f;
        c.height = 8.0f;
    });
    auto* p = root.AddComponent<ShipsPickerResourcesList>([](ShipsPickerResourcesList& l) {
        l.speedMultiplier = 9.0f;
        l.speedDumping = 3.0f;
        l.gravity = 18.0f;
        l.initialVerticalSpeed = 9.0f;
    });
    Visual(root, std::move(mesh), tint, scale);
    // A collected pick-up goes away.
    Ref<GameObject> self(&root);
    // The handler holds a checked Ref to the root, not a bare pointer, so a call after the object
    // is gone destroys nothing. The sound is played by the manager rather than by the object about
    // to be destroyed.
    p->onPick.Subscribe([self, coins] {
        if (SoundsManager* m = SoundsManager::manager(); m && coins > 0.0f) m->PlayOnce(Sounds::Coins(), coins);
        if (GameObject* g = self.get()) Destroy(g);
    });
}

void Popup(GameObject& root, bool withIcon) {
    auto* rt = root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = Vector2(220, 44); });
    (void)rt;
    Text* text = UiFactory::Label(&root.transform(), "Text", "", 30, UiAnchors::Stretch(), Vector2(0, 0), Color::White(),
                                  withIcon ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);
    // Neither the text nor the icon takes part in raycasts, so a line floating over a button does
    // not swallow its taps.
    text->raycastTarget = false;
    Image* icon = nullptr;
    if (withIcon) {
        auto* trt = text->gameObject().GetComponent<RectTransform>();
        // The left inset of 52 makes room for the icon: its offset of 4, its width of 40 and a gap
        // of 8.
        trt->Stretch(52, 0, 0, 0);
        icon = UiFactory::Panel(&root.transform(), "Icon", UiAnchors::At({0.0f, 0.5f}, {4, 0}), Vector2(40, 40),
                                Color::White());
        icon->raycastTarget = false;
        icon->preserveAspect = true;
    }
    root.AddComponent<Popup2DText>([&](Popup2DText& p) {
        p.text = text;
        // Stays null for the plain line.
        p.icon = icon;
        p.velocity = Vector3(0, 70, 0);
        p.timeout = 1.4f;
    });
}
}  // namespace

void Register() {
    // The last two arguments are the visual scale and the coin volume: the crate sounds at 0.5,
    // the chest at 1.0, and the buoy's 0 plays no coins. The art is requested inside the function,
    // so registering alone builds no mesh.
    Templates::Register("pickup_cargo", [](GameObject& r) { Pickup(r, PickupArt::Crate(), Color::White(), 1.6f, 0.5f); });
    Templates::Register("pickup_gold", [](GameObject& r) { Pickup(r, PickupArt::GoldChest(), Color::White(), 1.6f, 1.0f); });
    Templates::Register("pickup_hp", [](GameObject& r) { Pickup(r, PickupArt::RepairBuoy(), Color::White(), 1.8f, 0.0f); });
    Templates::Register("popup_text", [](GameObject& r) { Popup(r, false); });
    Templates::Register("popup_text_icon", [](GameObject& r) { Popup(r, true); });
}

// These names must match the ones in Register exactly, as the string is the only link between
// them.
const Template* Cargo() { return Templates::Find("pickup_cargo"); }
const Template* Gold() { return Templates::Find("pickup_gold"); }
const Template* Repair() { return Templates::Find("pickup_hp"); }
const Template* PopupText() { return Templates::Find("popup_text"); }
const Template* PopupTextWithIcon() { return Templates::Find("popup_text_icon"); }

}  // namespace gw::LootTemplates
