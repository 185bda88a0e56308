/*
 * Puts the sea's teleports together: gates with trigger zones, a floating button and a map window
 * for choosing where to go. A ship entering a zone reaches the IslandTeleport through
 * PlayerZoneTrigger, and a press of the button opens the interface through IslandTeleportButton,
 * which Build links to the map. Build registers the marker template first, because the map looks
 * it up by name while it is being made. The pictures and the lists for scripted play live in run
 * state, so a later Build in the same run reuses the pictures and replaces the lists. Callbacks
 * hold Refs and test them, since they can outlast the objects they call.
 */
#include "game/ui/ActionShortcut.h"
#include "game/templates/TeleportTemplates.h"

#include <string>

#include "engine/core/RunContext.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/HiddenWhenRewardedAdDisabled.h"
#include "game/art/ArtPalette.h"
#include "game/art/TeleportArt.h"
#include "game/core/PlayerZoneTrigger.h"
#include "game/debug/ScriptHooks.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/IslandTeleport.h"
#include "game/islands/IslandTeleportButton.h"
#include "game/islands/WorldMapTeleport.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/maps/MinimapDisplayableTeleport.h"
#include "game/maps/MinimapMarker.h"
#include "game/scenes/TeleportsContent.h"
#include "game/templates/HudTemplate.h"
#include "game/templates/MapTemplates.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/PopupWindow.h"

namespace gw::TeleportTemplates {
namespace {
// The teleport glyph fills this share of a map picture that spans an island picture's extent,
// so on the minimap and the world map it sits at the scale of the islands around it.
constexpr float kGlyphShare = 0.28f;

// The two map icons, shared by all gates so that the textures are made once a run and not once per
// teleport.
struct TeleportPictures {
    bool made = false;
    UiSprite normal, visited;
};

// Fills the pictures on the first call; made is set last, after both textures are in place.
TeleportPictures& Pictures() {
    TeleportPictures& p = RunState<TeleportPictures>();
    if (p.made) return p;
    p.normal.texture = TeleportArt::MapIcon(false, kGlyphShare);
    p.visited.texture = TeleportArt::MapIcon(true, kGlyphShare);
    p.made = true;
    return p;
}

// For scripted play: the teleports of the scene and the button that knows the current one.
struct TeleportHookSlot {
    // True once the state field has been added. The field is appended to a list, so adding it on
    // every Build would repeat it.
    bool added = false;
    // Refs, because the slot belongs to the run while the teleports belong to a scene; entries
    // that are gone are skipped when the zones are listed.
    std::vector<Ref<IslandTeleport>> teleports;
    Ref<IslandTeleportButton> button;
};

// A destination on the teleport map: a tappable square with the marker's picture over it,
// the picture sized so that its glyph fills the square.
void RegisterMarkerTemplate() {
    // A template of this name is kept for later builds, so the marker size is the one read at the
    // first registration.
    if (Templates::Find(kMapMarker)) return;
    // Copied into the lambda by value, as the template is instantiated after this function has
    // returned.
    const float hit = TeleportsContent::Get().mapMarker;
    Templates::Register(kMapMarker, [hit](GameObject& root) {
        root.AddComponent<RectTransform>([&](RectTransform& r) { r.sizeDelta = {hit, hit}; });
        // The clear image is the tap area, exactly hit by hit. The icon above it is much larger,
        // mostly margin, so its raycasts are turned off below; otherwise neighbouring markers
        // would steal each other's taps.
        Image* area = root.AddComponent<Image>([](Image& i) { i.color = Color::Clear(); });
        // The picture is enlarged until the glyph alone is as wide as the square: with hit 56 it
        // is 56 / 0.28 = 200 wide, and its glyph is 56.
        const float picture = hit / kGlyphShare;
        Image* icon = UiFactory::Panel(&root.transform(), "Icon", UiAnchors::Center(), {picture, picture}, Color::White());
        icon->raycastTarget = false;
        MinimapMarker* marker = root.AddComponent<MinimapMarker>([&](MinimapMarker& m) {
            m.icon = icon;
            m.graphics = {icon};
        });
        Button* b = root.AddComponent<Button>([&](Button& btn) { btn.targetGraphic = icon; });
        Ref<MinimapMarker> m(marker);
        Ref<Button> button(b);
        Ref<Image> hitArea(area);
        b->onClick.Subscribe([m] {
            if (m) m->OnClicked();
        });
        // Removing the click also frees the tap area, so a marker that cannot be chosen does not
        // swallow taps meant for what lies under it.
        marker->onRemoveClickButton.Subscribe([button, hitArea] {
            if (button) button->interactable = false;
            if (hitArea) hitArea->raycastTarget = false;
        });
    });
}

// Looks at direct children only. A null parent or an id that matches no island gives null, which
// MakeTeleport stores as nearestIsland without a check.
IslandCapturable* FindIsland(GameObject* islands, const std::string& id) {
    if (!islands) return nullptr;
    for (Transform* c : islands->transform().children())
        if (auto* i = c->gameObject().GetComponent<IslandCapturable>(); i && i->id == id) return i;
    return nullptr;
}

// The object is created inactive and switched on only at the end, so its components become active
// with their fields, children and zone handlers already in place. Add anything new before
// SetActive.
IslandTeleport* MakeTeleport(const TeleportContent& c, Transform* parent, GameObject* islands) {
    const TeleportsContent& tc = TeleportsContent::Get();
    TeleportPictures& pics = Pictures();
    GameObject* go = GameObject::CreateInactive("Teleport_" + c.id, parent);
    // The content gives a place on the flat sea, so its y becomes the world's z: (120, -40) ends
    // up at (120, 0, -40).
    go->transform().SetPosition({c.pos.x, 0.0f, c.pos.y});
    go->transform().SetRotation(Quat::Euler(0.0f, c.yaw, 0.0f));
    go->SetLayer(Layers::Triggers);
    TeleportArt::BuildGate(&go->transform(), tc.gateRadius);
    GameObject* spawn = GameObject::Create("Spawn", &go->transform());   // the teleport's own place and heading
    GameObject* holder = GameObject::Create("ButtonHolder", &go->transform());
    holder->transform().SetLocalPosition({0.0f, tc.buttonHeight, 0.0f});
    go->AddComponent<CircleCollider>([&](CircleCollider& col) {
        col.isTrigger = true;
        col.radius = tc.zoneRadius;
        col.height = 40.0f;
    });
    IslandTeleport* tp = go->AddComponent<IslandTeleport>([&](IslandTeleport& t) {
        t.id = c.id;
        t.spawnPos = spawn;
        t.buttonHolder = holder;
        t.nearestIsland = FindIsland(islands, c.island);
        t.isVisitedByDefault = c.visitedByDefault;
    });
    Ref<IslandTeleport> ref(tp);
    PlayerZoneTrigger* zone = go->AddComponent<PlayerZoneTrigger>();
    zone->onEnter.Subscribe([ref] {
        if (ref) ref->OnTeleportZoneEnter();
    });
    zone->onExit.Subscribe([ref] {
        if (ref) ref->OnTeleportZoneExit();
    });
    // Uses the teleport made above, so it has to follow it. Both icons come from the shared
    // pictures.
    go->AddComponent<MinimapDisplayableTeleport>([&](MinimapDisplayableTeleport& d) {
        d.teleport = tp;
        d.iconNormal = pics.normal;
        d.iconVisited = pics.visited;
        d.includeToWorldMap = true;   // the world map shows it too, and can set a course to it
        d.isTraceable = true;
    });
    go->SetActive(true);
    return tp;
}

// The layer stays active while the button on it is hidden and shown. The follower sits on the
// layer for that reason: on the button it would be switched off together with it.
IslandTeleportButton* MakeButton(Transform* hud) {
    Transform* layer = &UiFactory::Element(hud, "TeleportLayer", UiAnchors::Stretch(), {0, 0})->transform();
    Button* b = UiFactory::MakeButton(layer, "TeleportButton", Texts::Get("teleport_button"), UiAnchors::Center(), {200, 56},
                                      Color(0.12f, 0.55f, 0.62f, 0.95f), Color::White(), 24);
    // Done before the badge exists, so the only Text found under the button is its own caption.
    LocalizedText::Set(b->GetComponentInChildren<Text>(true), "teleport_button");
    // The badge says that a journey is paid for by watching a sponsor's message.
    Image* badge = UiFactory::Panel(&b->transform(), "AdBadge", UiAnchors::At({1.0f, 1.0f}, {10, 10}), {44, 26},
                                    ArtPalette::Gold, ProceduralSprites::RoundedRect(8));
    badge->raycastTarget = false;
    Text* badgeText = UiFactory::Label(&badge->transform(), "Text", "", 16, UiAnchors::Stretch(), {0, 0},
                                       Color(0.1f, 0.1f, 0.12f, 1.0f));
    badgeText->raycastTarget = false;
    LocalizedText::Set(badgeText, "teleport_ad_badge");
    // Placed on the button and not on the badge, so hiding the badge does not switch off the
    // component that controls it.
    b->gameObject().AddComponent<HiddenWhenRewardedAdDisabled>(
        [&](HiddenWhenRewardedAdDisabled& h) { h.visibleWhenEnabled = {&badge->gameObject()}; });
    b->gameObject().AddComponent<ActionShortcut>([](ActionShortcut& s) { s.action = GameAction::Action; });
    // Hidden from the start, until the follower has a reason to show it.
    b->gameObject().SetActive(false);
    IslandTeleportButton* follower = layer->gameObject().AddComponent<IslandTeleportButton>(
        [&](IslandTeleportButton& t) {
            t.button = &b->gameObject();
            Hud::KeepClearOfPanels(hud, t.follow);   // clear of the HUD's panels, like the attack button
        });
    Ref<IslandTeleportButton> ref(follower);
    b->onClick.Subscribe([ref] {
        if (ref) ref->ShowTeleportInterface();
    });
    return follower;
}

// Returns the map's logic and hands the window out through popup, which must not be null. The
// logic object is a child of the window's root, so it shares the window's lifetime.
WorldMapTeleport* MakeMap(GameObject* ship, MinimapDisplay* minimap, PopupWindow** popup) {
    const TeleportsContent& tc = TeleportsContent::Get();
    // Laid out as the world map, with a longer hint.
    const MapTemplates::MapWindowParts map =
        MapTemplates::BuildMapWindow({"TeleportMap", "teleport_map_title", "teleport_map_hint", 1100.0f, tc.mapScale});
    const WindowParts& w = map.window;
    *popup = w.popup;
    Image* player = MapTemplates::AddPlayerMarker(map);

    GameObject* logic = GameObject::Create("MapBuilder", &w.root->transform());
    return logic->AddComponent<WorldMapTeleport>([&](WorldMapTeleport& m) {
        m.boundsOffset = tc.mapBoundsOffset;
        m.minimap = minimap;
        // Both templates are found by name at this moment, so the world map's island marker must
        // have been registered before this call, as kMapMarker is by Build.
        m.islandMarkerTemplate = Templates::Find(MapTemplates::kWorldMapMarkerIsland);
        m.teleportMarkerTemplate = Templates::Find(kMapMarker);
        m.contentHolder = map.content;
        m.markersHolder = &map.markers->gameObject();
        m.scrollerMap = map.scroll;
        m.playersShip = ship;
        m.playersMarker = &player->gameObject();
        // The same mapScale that was passed to BuildMapWindow; if the two differed, markers would
        // not line up with the window's content.
        m.scale = tc.mapScale;
        m.window = w.popup;
        m.originAnchored = {&map.fog->gameObject()};
    });
}

// The callbacks read the slot when they are called and capture nothing, so after another Build
// they report the new teleports and button.
void AddScriptHooks(const TeleportParts& parts) {
    TeleportHookSlot& slot = RunState<TeleportHookSlot>();
    slot.teleports.assign(parts.teleports.begin(), parts.teleports.end());
    slot.button = parts.button;
    Hooks().AddZoneKind("teleport", [] {
        std::vector<ScriptHooks::Zone> out;
        const float r = TeleportsContent::Get().zoneRadius;
        for (const Ref<IslandTeleport>& t : RunState<TeleportHookSlot>().teleports)
            if (t) out.push_back({t->id, t->transform().position(), r});
        return out;
    });
    if (slot.added) return;
    slot.added = true;
    // Writes null both when the button is gone and when the ship is in no teleport's zone, so the
    // key is present in each state line.
    Hooks().stateFields.push_back([](nlohmann::json& s) {
        IslandTeleportButton* b = RunState<TeleportHookSlot>().button.get();
        IslandTeleport* t = b ? b->teleport.get() : nullptr;
        s["teleport"] = t ? nlohmann::json(t->id) : nlohmann::json(nullptr);
    });
}
}  // namespace

TeleportParts Build(const TeleportSetup& setup) {
    RegisterMarkerTemplate();
    TeleportParts parts;
    GameObject* root = GameObject::Create("Teleports");
    for (const TeleportContent& c : TeleportsContent::Get().teleports)
        parts.teleports.push_back(MakeTeleport(c, &root->transform(), setup.islands));
    parts.map = MakeMap(setup.ship, setup.minimap, &parts.mapWindow);
    parts.button = MakeButton(setup.hud);
    // The button is made after the map and receives it here; without this link it would have no
    // map to open.
    parts.button->map = parts.map;
    AddScriptHooks(parts);
    return parts;
}

}  // namespace gw::TeleportTemplates
