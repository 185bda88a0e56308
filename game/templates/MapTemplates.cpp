#include "game/templates/MapTemplates.h"

#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/RunContext.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/ArtPalette.h"
#include "game/art/MapArt.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/localisation/LocalizedText.h"
#include "game/maps/FOWVoronoi.h"
#include "game/maps/MapsContent.h"
#include "game/maps/MinimapDisplay.h"
#include "game/maps/MinimapDisplayableFactionClr.h"
#include "game/maps/MinimapDisplayableIsland.h"
#include "game/maps/MinimapFlag.h"
#include "game/maps/MinimapLines.h"
#include "game/maps/MinimapMarker.h"
#include "game/maps/MinimapStars.h"
#include "game/maps/MinimapTitle.h"
#include "game/maps/PathMarkerRotation.h"
#include "game/maps/WorldMap.h"
#include "game/maps/WorldMapOpener.h"
#include "game/rewards/RewardsStars.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/PopupWindow.h"

namespace gw::MapTemplates {
namespace {

constexpr const char* kMinimapMarker = "MinimapMarker";
constexpr const char* kMinimapMarkerIsland = "MinimapMarkerIsland";
constexpr const char* kWorldMapMarker = "WorldMapMarker";
constexpr float kIslandMarkerFactor = 2.56f;   // the minimap scales island-style markers by this times its scale

const Color kSea(0.15f, 0.40f, 0.54f, 0.94f);
const Color kFrame(0.04f, 0.09f, 0.14f, 0.9f);

// The run's map pictures, painted once.
struct MapSprites {
    bool made = false;
    UiSprite ship, player, playerDot, route, raid, grid, star;
    std::shared_ptr<Texture> fog;
};

// Each island's picture, by its id and outline.
struct IslandPictures {
    std::unordered_map<std::string, std::shared_ptr<Texture>> byIsland;
};

UiSprite Sprite(std::shared_ptr<Texture> t) {
    UiSprite s;
    s.texture = std::move(t);
    return s;
}

MapSprites& Sprites() {
    MapSprites& s = RunState<MapSprites>();
    if (s.made) return s;
    s.ship = Sprite(MapArt::ShipArrow());
    s.player = Sprite(MapArt::PlayerArrow());
    s.playerDot = Sprite(MapArt::PlayerDot());
    s.route = Sprite(MapArt::RoutePin());
    s.raid = Sprite(MapArt::RaidRing());
    s.grid = Sprite(MapArt::GridTile());
    s.star = Sprite(MapArt::Star());
    const int side = MapsContent::Get().fogTexture;
    // Drawn into by the fog camera on the GPU; its CPU pixels (transparent black) are made
    // only if something reads them, so a headless run does not hold the square picture.
    s.fog = Texture::CreateLazy(side, side, "fog of war", [](Texture&) {});
    MapArt::RegisterFlagSprites();
    s.made = true;
    return s;
}

// The root of a marker template: a rectangle with the icon on itself.
MinimapMarker* MarkerRoot(GameObject& root, Vector2 size) {
    root.AddComponent<RectTransform>([&](RectTransform& r) { r.sizeDelta = size; });
    Image* icon = root.AddComponent<Image>([](Image& i) { i.raycastTarget = false; });
    return root.AddComponent<MinimapMarker>([&](MinimapMarker& m) {
        m.icon = icon;
        m.graphics = {icon};
    });
}

// A world-map copy can be tapped (traceable markers); RemoveClickButton takes that away.
void Clickable(GameObject& root, MinimapMarker* marker) {
    Image* icon = marker->icon.get();
    icon->raycastTarget = true;
    Button* b = root.AddComponent<Button>([&](Button& btn) { btn.targetGraphic = icon; });
    Ref<MinimapMarker> m(marker);
    Ref<Button> button(b);
    b->onClick.Subscribe([m] {
        if (m) m->OnClicked();
    });
    marker->onRemoveClickButton.Subscribe([button, m] {
        if (button) button->interactable = false;
        if (m && m->icon) m->icon->raycastTarget = false;
    });
}

void RegisterMarkerTemplates() {
    if (Templates::Find(kMinimapMarker)) return;
    const MapsContent& c = MapsContent::Get();
    const float ship = c.shipMarker;
    const float miniIsland = c.islandExtent / kIslandMarkerFactor;
    const float worldIsland = c.islandExtent * c.worldMapScale;
    Templates::Register(kMinimapMarker, [ship](GameObject& root) { MarkerRoot(root, {ship, ship}); });
    Templates::Register(kMinimapMarkerIsland, [miniIsland](GameObject& root) { MarkerRoot(root, {miniIsland, miniIsland}); });
    Templates::Register(kWorldMapMarker, [ship](GameObject& root) {
        Clickable(root, MarkerRoot(root, {ship * 1.3f, ship * 1.3f}));
    });
    Templates::Register(kWorldMapMarkerIsland, [worldIsland](GameObject& root) {
        MinimapMarker* marker = MarkerRoot(root, {worldIsland, worldIsland});
        Clickable(root, marker);
        Transform* t = &root.transform();
        const float h = worldIsland * 0.5f;
        // The faction's flag on a pole above the island, upright whatever the marker's turn.
        RectTransform* flag = UiFactory::Element(t, "Flag", UiAnchors::Center({h * 0.45f, h * 0.75f}), {34, 24});
        RectTransform* holder = UiFactory::Element(&flag->transform(), "Holder", UiAnchors::Center(), {34, 24});
        Image* cloth = UiFactory::Panel(&holder->transform(), "Base", UiAnchors::Stretch(), {0, 0}, Color::White());
        Image* emblem = UiFactory::Panel(&cloth->transform(), "Icon", UiAnchors::Center(), {16, 16}, Color::White());
        cloth->raycastTarget = emblem->raycastTarget = false;
        flag->gameObject().AddComponent<MinimapFlag>([&](MinimapFlag& f) {
            f.marker = marker;
            f.flagBase = cloth;
            f.flagIcon = emblem;
            f.flagHolder = &holder->gameObject();
        });
        // The island's name on a dark band below it.
        Image* band = UiFactory::Panel(t, "Title", UiAnchors::Center({0, -h - 10.0f}), {170, 24}, Color(0.02f, 0.06f, 0.1f, 0.6f),
                                       ProceduralSprites::RoundedRect(10));
        band->raycastTarget = false;
        Text* name = UiFactory::Label(&band->transform(), "Text", "", 17, UiAnchors::Stretch(), {-8, 0}, Color::White());
        name->raycastTarget = false;
        name->wrap = false;   // one line: the band widens to the name (MinimapTitle), a very long one shrinks
        name->bestFit = true;
        name->maxSize = 17;
        name->minSize = 11;
        LocalizedText* localized = name->gameObject().AddComponent<LocalizedText>([](LocalizedText& l) { l.mapFont = true; });
        band->gameObject().AddComponent<MinimapTitle>([&](MinimapTitle& m) {
            m.marker = marker;
            m.islandTitle = localized;
        });
        // Difficulty stars under the name, shown for islands the player does not hold.
        RectTransform* row = UiFactory::Element(t, "Stars", UiAnchors::Center({0, -h - 32.0f}), {66, 20});
        RewardsStars* stars = row->gameObject().AddComponent<RewardsStars>();
        for (int i = 0; i < 3; ++i) {
            const Vector2 at{-22.0f + 22.0f * static_cast<float>(i), 0.0f};
            Image* off = UiFactory::Panel(&row->transform(), "Off" + std::to_string(i), UiAnchors::Center(at), {18, 18},
                                          Color(0.3f, 0.32f, 0.36f, 0.9f), Sprites().star);
            Image* on = UiFactory::Panel(&row->transform(), "On" + std::to_string(i), UiAnchors::Center(at), {18, 18},
                                         ArtPalette::Gold, Sprites().star);
            off->raycastTarget = on->raycastTarget = false;
            stars->stars.push_back({&off->gameObject(), &on->gameObject()});
        }
        row->gameObject().AddComponent<MinimapStars>([&](MinimapStars& s) { s.markerStars = stars; });
        row->gameObject().SetActive(false);
    });
}

// The fog: the mesh of unexplored cells on its own layer, drawn on request from above into
// a square picture of the whole fog square.
FOWVoronoi* BuildFog(GameObject* ship, GameObject* islands) {
    const MapsContent& c = MapsContent::Get();
    GameObject* camGo = GameObject::Create("FogCamera");
    camGo->transform().SetPosition({0.0f, 1000.0f, 0.0f});
    camGo->transform().SetRotation(Quat::Euler(90.0f, 0.0f, 0.0f));   // looking down, north at the top
    Camera* cam = camGo->AddComponent<Camera>([&](Camera& k) {
        k.orthographic = true;
        k.orthographicSize = FOWVoronoi::kSize * 0.5f;
        k.nearClipPlane = 1.0f;
        k.farClipPlane = 2000.0f;
        k.depth = -10.0f;
        k.cullingMask = Layers::Mask(Layers::FogOfWar);
        k.clearFlags = Camera::ClearFlags::SolidColor;
        k.backgroundColor = Color::Clear();   // explored sea stays see-through
        k.targetTexture = Sprites().fog;
        k.targetDepth = false;                 // the fog is one flat layer
        k.renderOnRequest = true;
    });
    GameObject* fogGo = GameObject::CreateInactive("FogOfWar");
    fogGo->SetLayer(Layers::FogOfWar);
    fogGo->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.material = Material::Create(c.fogColor, "fog of war");
        r.material->unlit = true;
        r.material->fog = false;
    });
    FOWVoronoi* fog = fogGo->AddComponent<FOWVoronoi>([&](FOWVoronoi& f) {
        f.player = ship;
        f.worldMap = islands;
        f.renderCamera = cam;
        f.tresholdMovementRadius = c.tresholdMovementRadius;
        f.travelSpeed = c.travelSpeed;
    });
    fogGo->SetActive(true);
    return fog;
}

MinimapDisplay* BuildMinimap(Transform* hud, GameObject* ship, Button** button) {
    const MapsContent& c = MapsContent::Get();
    MapSprites& sp = Sprites();
    const float size = c.minimapSize;
    // Anchored to the top-right corner but pivoted on its centre: the markers and the map
    // holder are placed by local position, which is relative to the parent's pivot.
    // Its top sits just under the pause button and the hint just under it, so on a 21:9 screen
    // (624 canvas units high) the hint stays clear of the bow fire button below.
    const float top = 90.0f;
    const UiAnchors at{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20.0f - size * 0.5f, -top - size * 0.5f}};
    Image* frame = UiFactory::Panel(hud, "MinimapFrame", at, {size + 8, size + 8}, kFrame, ProceduralSprites::RoundedRect(10));
    frame->raycastTarget = false;
    Image* panel = UiFactory::Panel(hud, "Minimap", at, {size, size}, kSea);
    GameObject& root = panel->gameObject();
    root.AddComponent<RectMask2D>();
    *button = root.AddComponent<Button>([&](Button& b) { b.targetGraphic = panel; });
    Transform* p = &panel->transform();

    // The grid: two tiles wider than the panel, so its scroll of up to one tile never shows an edge.
    const float gridSide = size + 2.0f * c.gridTile;
    Image* grid = UiFactory::Panel(p, "Lines", UiAnchors::Center(), {gridSide, gridSide}, Color::White(), sp.grid);
    grid->sprite.uv = Vector4(0.0f, 0.0f, gridSide / c.gridTile, gridSide / c.gridTile);
    grid->raycastTarget = false;
    grid->gameObject().AddComponent<MinimapLines>([&](MinimapLines& l) {
        l.center = ship;
        l.scale = Vector2(-c.minimapScale);   // the grid slides the other way from the ship, like the sea
        l.tileSize = Vector2(c.gridTile);
    });

    // The fog lies over the markers: what sails in unexplored water stays hidden.
    RectTransform* holder = UiFactory::Element(p, "MapHolder", UiAnchors::Center(), {0, 0});
    RectTransform* markers = UiFactory::Element(&holder->transform(), "Markers", UiAnchors::Center(), {0, 0});
    Image* path = UiFactory::Panel(&markers->transform(), "Path", UiAnchors::Center(), {c.routeMarker, c.routeMarker},
                                   Color::White(), sp.route);
    path->raycastTarget = false;
    path->gameObject().SetActive(false);
    FogOverlay(&holder->transform(), c.minimapScale);
    Image* player = UiFactory::Panel(p, "Player", UiAnchors::Center(), {c.playerMarker, c.playerMarker}, Color::White(), sp.player);
    player->raycastTarget = false;

    Text* hint = UiFactory::Label(hud, "MinimapHint", "", 16,
                                  UiAnchors::TopRight({-20, -top - size - 4.0f}), {size, 20}, Color(1, 1, 1, 0.85f),
                                  TextAnchor::MiddleCenter);
    hint->raycastTarget = false;
    LocalizedText::Set(hint, "minimap_hint");

    return root.AddComponent<MinimapDisplay>([&](MinimapDisplay& d) {
        d.markerTemplate = Templates::Find(kMinimapMarker);
        d.markerIslandTemplate = Templates::Find(kMinimapMarkerIsland);
        d.mapHolder = &holder->gameObject();
        d.markersHolder = &markers->gameObject();
        d.playersMarker = &player->gameObject();
        d.pathMarker = &path->gameObject();
        d.scale = c.minimapScale;
    });
}

WorldMap* BuildWorldMap(GameObject* ship, MinimapDisplay* minimap, PopupWindow** popup) {
    const MapsContent& c = MapsContent::Get();
    MapSprites& sp = Sprites();
    const MapWindowParts map = BuildMapWindow({"WorldMap", "worldmap_title", "worldmap_hint", 900.0f, c.worldMapScale});
    const WindowParts& w = map.window;
    *popup = w.popup;
    Transform* ct = &map.content->transform();
    Image* raid = UiFactory::Panel(ct, "Raid", UiAnchors::Center(), {c.raidMarker, c.raidMarker}, Color::White(), sp.raid);
    Image* path = UiFactory::Panel(ct, "Path", UiAnchors::Center(), {c.routeMarker * 1.4f, c.routeMarker * 1.4f},
                                   Color::White(), sp.route);
    Image* player = AddPlayerMarker(map);
    for (Image* i : {raid, path}) i->raycastTarget = false;
    raid->gameObject().SetActive(false);
    path->gameObject().SetActive(false);

    // The map's own logic sits after the content, so the content is live when an opening builds it.
    GameObject* logic = GameObject::Create("MapBuilder", &w.root->transform());
    return logic->AddComponent<WorldMap>([&](WorldMap& m) {
        m.boundsOffset = c.boundsOffset;
        m.minimap = minimap;
        m.markerTemplate = Templates::Find(kWorldMapMarker);
        m.markerIslandTemplate = Templates::Find(kWorldMapMarkerIsland);
        m.markersHolder = &map.markers->gameObject();
        m.contentHolder = map.content;
        m.scrollerMap = map.scroll;
        m.pathMarker = &path->gameObject();
        m.recaptureMarker = &raid->gameObject();
        m.playersShip = ship;
        m.playersMarker = &player->gameObject();
        m.scale = c.worldMapScale;
        m.window = w.popup;
        m.originAnchored = {&map.fog->gameObject()};
    });
}

// A gold arrow on the water by the ship, pointing at the route's target while there is one.
PathMarkerRotation* BuildRouteArrow(GameObject* ship) {
    const MapsContent& c = MapsContent::Get();
    GameObject* go = GameObject::Create("RouteArrow", &ship->transform());
    GameObject* arrow = GameObject::Create("Arrow", &go->transform());
    auto mesh = Mesh::Create("route_arrow");
    const Color gold = ArtPalette::Gold.WithAlpha(0.95f);
    const float y = 0.7f, d = c.arrowDistance;
    mesh->AddFlatQuad({-0.7f, y, d}, {-0.7f, y, d + 3.0f}, {0.7f, y, d + 3.0f}, {0.7f, y, d}, gold);
    mesh->AddFlatTriangle({-2.0f, y, d + 3.0f}, {0.0f, y, d + 6.5f}, {2.0f, y, d + 3.0f}, gold);
    arrow->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = mesh;
        r.material = Material::Create(Color::White(), "route_arrow");
        r.material->unlit = true;
    });
    arrow->SetActive(false);
    return go->AddComponent<PathMarkerRotation>([&](PathMarkerRotation& p) {
        p.arrowObject = arrow;
        p.clearMarkerMinDistance = c.arrowClearDistance;
        p.angleMultiplier = -1.0f;   // atan2(dz, dx) turned into the engine's yaw
        p.angleOffset = 90.0f;
    });
}

}  // namespace

MapWindowParts BuildMapWindow(const MapWindowLayout& layout) {
    WindowLayout ws;
    ws.name = layout.name;
    ws.titleKey = layout.titleKey;
    ws.size = {1230.0f, 690.0f};
    MapWindowParts map;
    map.window = WindowTemplates::Build(ws);
    const WindowParts& w = map.window;
    w.box->Stretch(25.0f, 15.0f, 25.0f, 15.0f);
    w.body->Stretch(20.0f, 44.0f, 20.0f, 78.0f);

    // The viewport clips and scrolls the content, a rectangle sized to the markers' bounds.
    Image* view = UiFactory::Panel(&w.body->transform(), "View", UiAnchors::Stretch(), {0, 0}, kSea);
    view->gameObject().AddComponent<RectMask2D>();
    map.content = UiFactory::Element(&view->transform(), "Content", UiAnchors::Center(), {0, 0});
    map.scroll = view->gameObject().AddComponent<ScrollRect>([&](ScrollRect& s) {
        s.content = map.content;
        s.viewport = &view->rectTransform();
        s.movementType = ScrollRect::MovementType::Elastic;
    });
    Transform* ct = &map.content->transform();
    map.fog = FogOverlay(ct, layout.scale);
    map.markers = UiFactory::Element(ct, "Markers", UiAnchors::Center(), {0, 0});
    Text* hint = UiFactory::Label(&w.box->transform(), "Hint", "", 18, UiAnchors::Bottom({0, 12}), {layout.hintWidth, 26},
                                  Color(1, 1, 1, 0.8f));
    hint->raycastTarget = false;
    LocalizedText::Set(hint, layout.hintKey);
    return map;
}

Image* AddPlayerMarker(const MapWindowParts& map) {
    const MapsContent& c = MapsContent::Get();
    Image* player = UiFactory::Panel(&map.content->transform(), "Player", UiAnchors::Center(),
                                     {c.playerMarker, c.playerMarker}, Color::White(), Sprites().playerDot);
    player->raycastTarget = false;
    return player;
}

Image* FogOverlay(Transform* parent, float scale) {
    const float side = FOWVoronoi::kSize * scale;
    Image* img = UiFactory::Panel(parent, "Fog", UiAnchors::Center(), {side, side},
                                  Color::White().WithAlpha(MapsContent::Get().fogOpacity), Sprite(Sprites().fog));
    img->raycastTarget = false;
    return img;
}

MapParts Build(const MapSetup& setup) {
    RegisterMarkerTemplates();
    MapParts parts;
    parts.fog = BuildFog(setup.ship, setup.islands);
    parts.minimap = BuildMinimap(setup.hud, setup.ship, &parts.minimapButton);
    parts.worldMap = BuildWorldMap(setup.ship, parts.minimap, &parts.worldMapWindow);
    parts.routeArrow = BuildRouteArrow(setup.ship);
    parts.minimap->gameObject().AddComponent<WorldMapOpener>([&](WorldMapOpener& o) {
        o.map = parts.worldMap;
        o.button = parts.minimapButton;
    });
    if (setup.mainCamera)
        if (Camera* c = setup.mainCamera->GetComponent<Camera>()) c->cullingMask &= ~Layers::Mask(Layers::FogOfWar);
    if (ReCaptureIsland* raids = setup.raids) {
        raids->map = parts.worldMap;
        // A tap on the raid panel opens the map on the island under raid.
        if (setup.raidPanel) {
            Button* b = setup.raidPanel->AddComponent<Button>();
            Ref<WorldMap> map(parts.worldMap);
            Ref<ReCaptureIsland> r(raids);
            b->onClick.Subscribe([map, r] {
                if (map && r) map->ShowMapAtRecapturePos(r.get());
            });
        }
    }
    return parts;
}

void AddIslandMarker(IslandCapturable* island, const std::vector<Vector2>& outline) {
    if (!island) return;
    const MapsContent& c = MapsContent::Get();
    GameObject* go = GameObject::Create("MapMarker", &island->transform());
    // Painted once per run and island (about 0.13 ms each); a sea built again reuses them.
    std::string key = island->id;
    for (Vector2 p : outline) key += fmt::format(",{0:.2f}/{1:.2f}", p.x, p.y);
    std::shared_ptr<Texture>& picture = RunState<IslandPictures>().byIsland[key];
    if (!picture) picture = MapArt::IslandIcon(outline, c.islandExtent);
    UiSprite icon = Sprite(picture);
    go->AddComponent<MinimapDisplayableIsland>([&](MinimapDisplayableIsland& d) {
        d.island = island;
        d.icon = icon;
        d.includeToWorldMap = true;
        d.isTraceable = true;
        d.includeToTeleport = true;
    });
}

void AddShipMarker(GameObject& ship) {
    ship.AddComponent<MinimapDisplayableFactionClr>([](MinimapDisplayableFactionClr& d) { d.icon = Sprites().ship; });
}

}  // namespace gw::MapTemplates
