/*
 * Builds everything the player uses while moored at an island: the parking button, the island
 * menu, the market, the shipyard with its escorts tab, the flag and colours editors, the repair
 * box and the parked camera. Row builders and small layout helpers come first; Build then creates
 * the windows, and only afterwards subscribes the handlers, because each handler links several of
 * the finished pieces. Opening the menu hides the sea controls and moves the camera, each menu
 * button swaps the menu for one window with its own view, and leaving port undoes this. The
 * handlers share one in-port flag, which decides whether a closing window leads back to the menu.
 */
#include "game/ui/ActionShortcut.h"
#include "game/templates/IslandMenuTemplates.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/art/CargoIcons.h"
#include "game/art/Sounds.h"
#include "game/combat/DamageReciever.h"
#include "game/combat/ShipRepairingPanel.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SceneInfo.h"
#include "game/customisation/ShipFlagMaterial.h"
#include "game/debug/IslandMenuProbe.h"
#include "game/economy/IslandCargoListTimer.h"
#include "game/economy/ParamInterfaceCostLine.h"
#include "game/ai/PlayersDefendersInterface.h"
#include "game/economy/ParamInterfaceItem.h"
#include "game/economy/ShopInterface.h"
#include "game/economy/ShopListItem.h"
#include "game/economy/SoundResourceNotEnough.h"
#include "game/islands/CameraParkingShip.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/IslandParkingButton.h"
#include "game/islands/ParkIslandMenu.h"
#include "game/localisation/LocalizedText.h"
#include "game/scenes/WorldContent.h"
#include "game/localisation/Texts.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/ControlledByPlayerShip.h"
#include "game/ship/Ship.h"
#include "game/ship/UpgradeCosts.h"
#include "game/templates/HudTemplate.h"
#include "game/templates/ParamEditorTemplates.h"
#include "game/ui/Icons.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/TabSwitcher.h"
#include "game/templates/Tunables.h"

namespace gw {
namespace {


using WindowTemplates::AddLabel;
const Color kDim(0.72f, 0.8f, 0.88f);
// Backing shared by the market's rows and the shipyard's rows, so a change here recolours both.
const Color kRowBack(0.12f, 0.22f, 0.34f, 1.0f);

// Places a window's box at the left or right edge of the screen, so the view beside it
// (the ship, the trader) stays in sight.
void DockBox(RectTransform* box, float side, Vector2 offset = {40.0f, 0.0f}) {
    // The side serves as anchor and pivot at once, 0 for left and 1 for right, so the box's own
    // edge is measured from the same edge of the screen.
    box->SetAnchors({side, 0.5f}, {side, 0.5f});
    box->pivot = {side, 0.5f};
    // The horizontal offset is given as a positive inset for both sides and turned inward here:
    // the market passes side 1 and 30, which becomes -30, leaving its right edge 30 units inside
    // the screen.
    box->anchoredPosition = {side < 0.5f ? offset.x : -offset.x, offset.y};
}

// A vertical list inside a window's body, top down.
RectTransform* Column(Transform* parent, const char* name, float spacing, float topInset = 0.0f) {
    RectTransform* col = UiFactory::Element(parent, name, UiAnchors::Stretch(), {0, 0});
    // Stretch takes left, bottom, right and top insets; the top one keeps the list clear of
    // whatever the window places above it, such as the gold line or the tabs.
    col->Stretch(0, 0, 0, topInset);
    col->gameObject().AddComponent<LayoutGroup>([&](LayoutGroup& l) {
        l.direction = LayoutGroup::Direction::Vertical;
        l.spacing = spacing;
    });
    return col;
}


Text* Small(Transform* parent, const char* name, const std::string& text, float x, float width, Color c = Color::White(),
            int size = 20, TextAnchor align = TextAnchor::MiddleCenter) {
    // The x is the label's left edge measured from the row's left edge, and the label is centred
    // on the row's height, so columns line up whatever the text.
    Text* t = UiFactory::Label(parent, name, text, size, UiAnchors::At({0, 0.5f}, {x, 0}), {width, 40}, c, align);
    return t;
}

// The market's columns, shared by the header and the rows: where each starts in a row and how
// wide it is. The stock column is the widest: its heading is the longest ("Existencias").
struct MarketColumn {
    // A text key, which also becomes the name of the heading's object in the market window.
    const char* headKey;
    float x, width;
};
// Each column starts just after the one before ends: goods runs from 60 to 190 and buying starts
// at 194; the hold ends at 510, short of the Buy button at 528. Widening one means moving those
// after it. MarketRow picks the entries by index, so their order is fixed too.
constexpr MarketColumn kMarketColumns[] = {{"market_goods", 60, 130},     {"market_price_buy", 194, 70},
                                           {"market_price_sell", 266, 70}, {"market_stock", 338, 100},
                                           {"market_hold", 440, 70}};

// One market row: icon, name, the two prices, the island's stock, the hold, buy and sell.
void MarketRow(GameObject& root) {
    // The width matches the market's header strip, which is also 752, so that the shared column
    // positions fall under their headings. The buttons fill the rest: Buy spans 528 to 632 and
    // Sell 640 to 744, leaving 8 at the right.
    RectTransform* rt = root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {752, 50}; });
    root.AddComponent<Image>([](Image& i) {
        i.color = kRowBack;
        i.sprite = ProceduralSprites::RoundedRect(10);
        i.type = Image::Type::Sliced;
    });
    Transform* t = &rt->transform();
    Image* icon = UiFactory::Panel(t, "Icon", UiAnchors::At({0, 0.5f}, {8, 0}), {40, 40}, Color::White());
    icon->raycastTarget = false;
    const MarketColumn* c = kMarketColumns;
    Text* name = Small(t, "Name", "", c[0].x, c[0].width, Color::White(), 22, TextAnchor::MiddleLeft);
    Text* buy = Small(t, "PriceBuy", "", c[1].x, c[1].width, WindowTemplates::kGold, 22);
    Text* sell = Small(t, "PriceSell", "", c[2].x, c[2].width, WindowTemplates::kGold, 22);
    Text* stock = Small(t, "Stock", "", c[3].x, c[3].width);
    Text* owned = Small(t, "Hold", "", c[4].x, c[4].width);
    Button* btnBuy = WindowTemplates::AddButton(t, "Buy", "market_buy", UiAnchors::At({0, 0.5f}, {528, 0}), {104, 40},
                                                WindowTemplates::kPrimary);
    Button* btnSell = WindowTemplates::AddButton(t, "Sell", "market_sell", UiAnchors::At({0, 0.5f}, {640, 0}), {104, 40},
                                                 WindowTemplates::kSecondary);
    // The labels above start empty and the buttons get no handler here: all of them are handed to
    // the row's ShopListItem, so a new column needs both a label above and a field set here.
    root.AddComponent<ShopListItem>([&](ShopListItem& r) {
        r.iconHolder = icon;
        r.title = name;
        r.costBuy = buy;
        r.costSell = sell;
        r.storageValue = stock;
        r.owned = owned;
        r.btnBuy = btnBuy;
        r.btnSell = btnSell;
        r.clipBuy = Sounds::Click();
        r.clipSell = Sounds::Click();
    });
}

// One cost line of an upgrade: an icon and an amount.
void CostLine(GameObject& root) {
    // The amount starts at 30 and is 62 wide, which fills the 92. An upgrade row's cost strip is
    // 330 wide with gaps of 4, so three lines take 284 and fit; four would need 380, past the
    // strip but still short of the Upgrade button, which starts at 592 - 14 - 170 = 408.
    RectTransform* rt = root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {92, 28}; });
    Image* icon = UiFactory::Panel(&rt->transform(), "Icon", UiAnchors::At({0, 0.5f}, {0, 0}), {26, 26}, Color::White());
    icon->raycastTarget = false;
    Text* amount = UiFactory::Label(&rt->transform(), "Amount", "", 20, UiAnchors::At({0, 0.5f}, {30, 0}), {62, 28},
                                    Color::White(), TextAnchor::MiddleLeft);
    root.AddComponent<ParamInterfaceCostLine>([&](ParamInterfaceCostLine& l) {
        l.icon = icon;
        l.amount = amount;
    });
}

// One row of the shipyard: name, level, the step bar, the price and the upgrade button.
// With `progress` (an escort's row) the level, the bar and the price go into a "Progress" child
// of the row, so the escorts' panel can hide them together; an escort's hull is nobody's child.
ParamInterfaceItem* UpgradeRow(Transform* parent, const char* name, const char* textKey, int type, const Template* line,
                               GameObject** progress = nullptr) {
    Image* back = UiFactory::Panel(parent, name, UiAnchors::TopLeft(), {592, 80}, kRowBack, ProceduralSprites::RoundedRect(10));
    Transform* row = &back->transform();
    AddLabel(row, "Name", textKey, 24, UiAnchors::TopLeft({14, -6}), {200, 30}, Color::White(), TextAnchor::MiddleLeft);
    // From here on, t is the parent of whatever may be hidden with the progress, while the name,
    // the Upgrade button and the Max plate stay on the row itself. Without a progress holder the
    // two are the same object.
    Transform* t = row;
    if (progress) {
        // The holder stretches over the whole row, so the positions below mean the same in an
        // escort's row as in a ship's row.
        RectTransform* holder = UiFactory::Element(row, "Progress", UiAnchors::Stretch(), {0, 0});
        *progress = &holder->gameObject();
        t = &holder->transform();
    }
    AddLabel(t, "LevelLabel", "ship_level", 18, UiAnchors::TopLeft({204, -6}), {90, 30}, kDim, TextAnchor::MiddleRight);
    Text* level = UiFactory::Label(t, "Level", "1", 24, UiAnchors::TopLeft({300, -6}), {50, 30}, WindowTemplates::kGold,
                                   TextAnchor::MiddleLeft);
    Image* barBack = UiFactory::Panel(t, "Bar", UiAnchors::TopLeft({14, -42}), {330, 12}, Color(0, 0, 0, 0.45f),
                                      ProceduralSprites::RoundedRect(6));
    barBack->raycastTarget = false;
    // Both fills cover the whole bar and differ only in colour and in how much of their width is
    // filled, so the step to come and the steps done share one scale.
    auto fill = [&](const char* n, Color c) {
        Image* f = UiFactory::Panel(&barBack->transform(), n, UiAnchors::Stretch(), {0, 0}, c);
        f->type = Image::Type::Filled;
        f->fillMethod = Image::FillMethod::Horizontal;
        f->raycastTarget = false;
        return f;
    };
    // Kept half transparent while Done is opaque, because the two lie over the same area and have
    // to be told apart.
    Image* next = fill("Next", Color(0.55f, 0.85f, 0.55f, 0.45f));
    Image* done = fill("Done", Color(0.35f, 0.8f, 0.4f, 1.0f));
    RectTransform* costs = UiFactory::Element(t, "Cost", UiAnchors::TopLeft({14, -54}), {330, 26});
    costs->gameObject().AddComponent<LayoutGroup>([](LayoutGroup& l) {
        l.direction = LayoutGroup::Direction::Horizontal;
        l.spacing = 4.0f;
        l.expandCrossAxis = false;
    });
    // EscortsTab looks this button up by the name "Upgrade"; renaming it here would leave the
    // escort groups without their upgrade button, with no error.
    Button* upgrade = WindowTemplates::AddButton(row, "Upgrade", "ship_upgrade", UiAnchors::At({1, 0.5f}, {-14, 0}),
                                                 {170, 56}, WindowTemplates::kPrimary);
    // Same place and size as the Upgrade button, so it can stand in for it once the row reports
    // its maximum.
    Image* max = UiFactory::Panel(row, "Max", UiAnchors::At({1, 0.5f}, {-14, 0}), {170, 56}, Color(0.5f, 0.42f, 0.12f, 1.0f),
                                  ProceduralSprites::RoundedRect(12));
    Text* maxText = AddLabel(&max->transform(), "Text", "ship_max", 20, UiAnchors::Stretch(), {-10, 0}, WindowTemplates::kGold);
    return back->gameObject().AddComponent<ParamInterfaceItem>([&](ParamInterfaceItem& r) {
        r.paramType = type;
        // Sails, with no progress holder, become a child of the hull; the ship's hull is excluded
        // by its type, and an escort's hull by its holder, since only the escorts' rows pass one.
        // The parent type below is filled in regardless.
        r.isChildParam = type != PlayerSettings::PT_SHIP_HULL && !progress;
        r.parentParamType = PlayerSettings::PT_SHIP_HULL;
        r.paramCost = UpgradeCosts::ForParamType(type);
        r.stateParamMax = &max->gameObject();
        r.stateParamMaxText = maxText;
        r.goldIcon = "icon_gold";
        r.costLineTemplate = line;
        r.costHolder = &costs->gameObject();
        r.progressBar = done;
        r.progressBarNextLvl = next;
        r.btnUpgrade = upgrade;
        r.progressValue = level;
    });
}

// Frames the flag view on the ship's flag: the island's flag camera keeps its direction and
// distance but looks at the flag, wherever the mast of this hull level puts it.
void AimAtFlag(IslandCapturable* island, Ship* ship) {
    // Each link of this chain may be missing: no island, no flag camera, no ship model, no flag on
    // it or no mesh. In each of these cases the camera stays where it was. The search for the flag
    // includes inactive objects.
    Camera* view = island ? island->flagCamera.get() : nullptr;
    GameObject* model = ship ? ship->ship() : nullptr;
    auto* flag = model ? model->GetComponentInChildren<ShipFlagMaterial>(true) : nullptr;
    MeshRenderer* cloth = flag ? flag->renderer.get() : nullptr;
    if (!view || !cloth || !cloth->mesh) return;
    // The middle of the cloth's mesh, taken to world space through the cloth's own transform, so
    // the height of the mast is already included.
    const Vector3 target = cloth->transform().TransformPoint(cloth->mesh->bounds().center());
    Transform& cam = view->transform();
    const Vector3 forward = cam.forward();
    // Where the view now looks: its nearest point to the upright line through the ship.
    const Vector2 toShip(target.x - cam.position().x, target.z - cam.position().z), ahead(forward.x, forward.z);
    // The squared horizontal length of the view direction. A camera looking almost straight up or
    // down has next to none, and the division below would blow up, hence the early return.
    const float flat = glm::dot(ahead, ahead);
    if (flat < 1e-4f) return;
    // Walks along the view until it is level with the flag horizontally. With the camera at (0,
    // 10, 0), forward (0, -0.6, 0.8) and the flag at (0, 8, 20): the dot product is 16, flat is
    // 0.64, the distance is 25, and the point looked at is (0, -5, 20).
    const Vector3 looked = cam.position() + forward * (glm::dot(toShip, ahead) / flat);
    // Shifts the camera by the miss without turning it; in the same example by (0, 13, 0), to a
    // height of 23. Running it again finds the flag already in the centre and moves nothing, so
    // opening the flag window repeatedly causes no drift.
    cam.SetPosition(cam.position() + (target - looked));
}

// The shipyard's second tab: the escorts. For each, its unlock button with the price until it
// is bought, then its hull upgrade row; the second escort shows once the first is bought.
void EscortsTab(IslandMenuParts& p, Transform* body, GameObject* shipRows, const Template& line) {
    const Vector2 tabSize{150, 36};
    // The tabs are 150 wide, so -166 leaves a gap of 16 between them.
    Button* shipTab = WindowTemplates::AddButton(body, "ShipTab", "ship_tab_ship", UiAnchors::TopRight({-166, 0}), tabSize,
                                                 WindowTemplates::kSecondary);
    Button* escortsTab = WindowTemplates::AddButton(body, "EscortsTab", "ship_tab_escorts", UiAnchors::TopRight({0, 0}), tabSize,
                                                    WindowTemplates::kSecondary);
    // The inset of 40 clears the tabs, which are 36 high.
    RectTransform* col = Column(body, "Escorts", 6.0f, 40.0f);
    Transform* c = &col->transform();
    // Three lines in Spanish and Russian.
    Text* intro = AddLabel(c, "Intro", "escort_intro", 18, UiAnchors::TopLeft(), {592, 60}, kDim, TextAnchor::MiddleLeft);
    intro->GetComponent<RectTransform>()->sizeDelta = {592, 60};
    // Indexed by escort below, so the tunables must hold at least two prices.
    const auto& costs = Tunables::Ships().escortCost;
    // Filled in the loop, then copied into the component as helper1 and helper2; later changes to
    // this local array would not reach it.
    PlayersDefendersInterface::ObjectsGroup groups[2];
    Text* prices[2] = {nullptr, nullptr};
    GameObject* rows[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* progress = nullptr;
        const int type = i == 0 ? PlayerSettings::PT_HELPER1_HULL : PlayerSettings::PT_HELPER2_HULL;
        // Both strings are temporaries that end with this statement, so UpgradeRow must not pass
        // their pointers to anything that keeps them. Passing progress also marks the row as an
        // escort's.
        ParamInterfaceItem* item = UpgradeRow(c, ("Escort" + n).c_str(), ("escort_" + n).c_str(), type, &line, &progress);
        p.escortUpgrades.push_back(item);
        Transform* row = &item->transform();
        rows[i] = &item->gameObject();
        // The label, then the coin and the price at the right: the label ends short of the
        // coin, with room for "Comprar" at full size.
        Button* unlock = WindowTemplates::AddButton(row, "Unlock", "escort_buy", UiAnchors::At({1, 0.5f}, {-14, 0}), {200, 56},
                                                    WindowTemplates::kPrimary);
        // On the 200 wide button the label runs from 14 to 108, the coin from 116 to 138 and the
        // price from 140 to 192. A longer price needs the coin and the label's right inset moved
        // together.
        if (Text* label = unlock->GetComponentInChildren<Text>(true)) {
            label->alignment = TextAnchor::MiddleLeft;
            label->GetComponent<RectTransform>()->Stretch(14, 0, 92, 0);
        }
        Image* coin = UiFactory::Panel(&unlock->transform(), "Coin", UiAnchors::At({1, 0.5f}, {-62, 0}), {22, 22}, Color::White(),
                                       Icons::Find("icon_gold"));
        coin->raycastTarget = false;
        prices[i] = UiFactory::Label(&unlock->transform(), "Price", "", 20, UiAnchors::At({1, 0.5f}, {-8, 0}), {52, 30}, WindowTemplates::kGold,
                                     TextAnchor::MiddleRight);
        groups[i].cost = costs[static_cast<size_t>(i)];
        groups[i].itemEditor = item;
        // The whole Progress child, not just the level number, so switching it takes the bar and
        // the price along.
        groups[i].levelText = progress;
        if (Transform* up = row->Find("Upgrade")) groups[i].btnUpgade = &up->gameObject();
        // Lies over the same right-hand spot as Upgrade, so the group has to show one of the two
        // at a time.
        groups[i].btnUnlock = &unlock->gameObject();
    }
    p.escorts = col->gameObject().AddComponent<PlayersDefendersInterface>([&](PlayersDefendersInterface& e) {
        e.helper1 = groups[0];
        e.helper2 = groups[1];
        e.costH1 = prices[0];
        e.costH2 = prices[1];
        // Despite the field's name this is the second escort's entire row, which lets the
        // component hide all of it until the first is bought.
        e.btnUpgradeH2 = rows[1];
    });
    Ref<PlayersDefendersInterface> escorts(p.escorts);
    // Both unlock buttons get the same handler, since the escorts are bought by raising a count
    // and the handler does not say which button was pressed.
    for (int i = 0; i < 2; ++i)
        if (GameObject* b = groups[i].btnUnlock.get())
            b->GetComponent<Button>()->onClick.Subscribe([escorts] {
                if (escorts) escorts->IncrementHelpersCount();
            });
    // Holds the two lists that the tabs choose between; each tab's handler names the one to show.
    // The ship's rows must therefore exist before this function is called.
    auto* tabs = body->gameObject().AddComponent<GameobjectSwitcher>(
        [&](GameobjectSwitcher& g) { g.objects = {shipRows, &col->gameObject()}; });
    Ref<GameobjectSwitcher> tabsRef(tabs);
    Ref<GameObject> shipRef(shipRows), escortsRef(&col->gameObject());
    shipTab->onClick.Subscribe([tabsRef, shipRef] {
        if (tabsRef) tabsRef->ShowObject(shipRef.get());
    });
    escortsTab->onClick.Subscribe([tabsRef, escortsRef] {
        if (tabsRef) tabsRef->ShowObject(escortsRef.get());
    });
    body->gameObject().AddComponent<WindowTabs>([&](WindowTabs& t) { t.tabs = {shipTab, escortsTab}; });   // the Tab key
    // Building calls no ShowObject, so the starting state has to be set by hand.
    col->gameObject().SetActive(false);   // the ship's rows first
}

}  // namespace

const Template& IslandMenuTemplates::CostLine() {
    // Looks for an earlier registration first, so the template can be asked for before or after
    // the menu is built.
    if (const Template* t = Templates::Find(kCostLine)) return *t;
    // The qualifier is needed: a plain CostLine would name this function instead of the row
    // builder above.
    return Templates::Register(kCostLine, gw::CostLine);
}

IslandMenuParts IslandMenuTemplates::Build(const IslandMenuSetup& s) {
    IslandMenuParts p;
    CargoIcons::Register();
    // The shop and the upgrade rows keep the addresses of these two templates, so the registered
    // templates must outlive them.
    const Template& row = Templates::Register(kMarketRow, MarketRow);
    const Template& line = IslandMenuTemplates::CostLine();

    p.root = GameObject::Create("IslandMenu");
    const WorldContent& world = WorldContent::Get();
    p.timer = p.root->AddComponent<IslandCargoListTimer>(
        [&](IslandCargoListTimer& t) { t.cargoReloadTimeout = world.marketRestockSeconds; });
    p.root->AddComponent<SoundResourceNotEnough>([](SoundResourceNotEnough& n) { n.audioClip = Sounds::Click(); });

    // The parked view: a camera of its own, hidden with its rig while at sea.
    GameObject* rig = GameObject::CreateInactive("ParkingView", &p.root->transform());
    // Takes the clip planes and background of the sea camera, so the two views agree on distance
    // and backdrop, but keeps its own field of view. Without a sea camera the defaults stand.
    Camera* parkingCam = GameObject::Create("ParkingCamera", &rig->transform())->AddComponent<Camera>([&](Camera& c) {
        c.fieldOfView = 50.0f;
        if (Camera* sea = s.seaCamera) {
            c.farClipPlane = sea->farClipPlane;
            c.nearClipPlane = sea->nearClipPlane;
            c.backgroundColor = sea->backgroundColor;
        }
    });
    p.camera = rig->AddComponent<CameraParkingShip>([&](CameraParkingShip& c) {
        c.seaCamera = s.seaCamera;
        c.parkingCamera = parkingCam;
        c.fadeInTime = world.portSlideIn;
        c.fadeOutTime = world.portSlideOut;
    });
    // The rig was created inactive so that this first wake comes after both cameras and the slide
    // times are set; waking it earlier would find them empty.
    rig->SetActive(true);   // wakes the controller (it takes both view sizes) ...
    rig->SetActive(false);  // ... and goes to sea

    // The parking button over the island's mooring, above the rest of the HUD.
    Transform* layer = &UiFactory::Element(s.hud, "ParkLayer", UiAnchors::Stretch(), {0, 0})->transform();
    p.parkButton = UiFactory::MakeButton(layer, "ParkButton", Texts::Get("park"), UiAnchors::Center(), {170, 56},
                                         Color(0.85f, 0.62f, 0.16f, 0.95f), Color::White(), 24);
    LocalizedText::Set(p.parkButton->GetComponentInChildren<Text>(true), "park");
    // The same action as the attack button in IslandHud. The lambda's s is the shortcut and hides
    // the setup's s.
    p.parkButton->gameObject().AddComponent<ActionShortcut>([](ActionShortcut& s) { s.action = GameAction::Action; });
    p.parkButton->gameObject().SetActive(false);
    // Placed on the menu's root rather than on the button, which starts inactive and is switched
    // through this component's reference to it.
    p.parkingButton = p.root->AddComponent<IslandParkingButton>(
        [&](IslandParkingButton& b) {
            b.button = &p.parkButton->gameObject();
            Hud::KeepClearOfPanels(s.hud, b.follow);   // clear of the HUD's panels, like the attack button
        });
    Ref<IslandParkingButton> parking(p.parkingButton);
    p.parkButton->onClick.Subscribe([parking] {
        if (parking) parking->ShowParkingInterface();
    });

    // The menu: the island's name, the restock time and the ways on.
    {
        WindowLayout layout;
        layout.name = "IslandMenu";
        layout.titleKey = "island_i1";
        layout.size = {380, 560};
        layout.dim = false;
        // No close button and no closing by the back key: the menu is left through HideParking, to
        // which the wiring below connects the back key, so the camera and controls are restored
        // along with it.
        layout.closeButton = false;
        layout.backCloses = false;
        p.menuWindow = WindowTemplates::Build(layout);
        DockBox(p.menuWindow.box, 0.0f);
        Transform* body = &p.menuWindow.body->transform();
        Text* timer = UiFactory::Label(body, "Restock", "", 20, UiAnchors::Top({0, 0}), {330, 30}, kDim);
        // The inset leaves room for the 30 high restock line. Five buttons of 62 with gaps of 14
        // take 366 below it.
        RectTransform* col = Column(body, "Buttons", 14.0f, 46.0f);
        // Without this the list would widen the buttons to its own width instead of keeping their
        // 300.
        col->gameObject().GetComponent<LayoutGroup>()->expandCrossAxis = false;
        Transform* c = &col->transform();
        Vector2 size{300, 62};
        p.marketButton = WindowTemplates::AddButton(c, "Market", "menu_market", UiAnchors::Top(), size, WindowTemplates::kPrimary);
        p.shipButton = WindowTemplates::AddButton(c, "Shipyard", "menu_shipyard", UiAnchors::Top(), size, WindowTemplates::kPrimary);
        p.flagButton = WindowTemplates::AddButton(c, "Flag", "menu_flag", UiAnchors::Top(), size, WindowTemplates::kSecondary);
        p.coloursButton = WindowTemplates::AddButton(c, "Colours", "menu_colours", UiAnchors::Top(), size, WindowTemplates::kSecondary);
        p.setSailButton = WindowTemplates::AddButton(c, "SetSail", "menu_set_sail", UiAnchors::Top(), size, WindowTemplates::kDanger);
        // Lives on the root, not in the window it controls, so it is not switched off when that
        // window hides.
        p.menu = p.root->AddComponent<ParkIslandMenu>([&](ParkIslandMenu& m) {
            m.textTimer = timer;
            m.islandTitle = p.menuWindow.title;
            m.menuObject = p.menuWindow.root;
            m.window = p.menuWindow.popup;
        });
    }

    // The market, in the trader's view.
    {
        WindowLayout layout;
        layout.name = "MarketWindow";
        layout.titleKey = "market_title";
        layout.size = {800, 620};
        layout.dim = false;
        p.market = WindowTemplates::Build(layout);
        DockBox(p.market.box, 1.0f, {30.0f, 0.0f});
        Transform* body = &p.market.body->transform();
        WindowTemplates::AddGoldLine(body);
        // The header spans 36 to 64 from the top of the body, under the gold line, and the rows
        // begin at 70.
        RectTransform* head = UiFactory::Element(body, "Header", UiAnchors::Top({0, -36}), {752, 28});
        for (const MarketColumn& c : kMarketColumns) {
            // Compares addresses to find the first column, so the loop must go by reference; with
            // a copy the goods heading would never be left-aligned.
            const bool goods = &c == &kMarketColumns[0];
            Text* h = AddLabel(&head->transform(), c.headKey, c.headKey, 18, UiAnchors::At({0, 0.5f}, {c.x, 0}), {c.width, 28},
                              kDim, goods ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);
            h->wrap = false;   // a heading shrinks rather than breaks
            h->bestFit = true;
            h->maxSize = 18;
            h->minSize = 13;
        }
        RectTransform* rows = Column(body, "Rows", 4.0f, 70.0f);
        p.shop = p.market.body->gameObject().AddComponent<ShopInterface>([&](ShopInterface& shop) {
            shop.itemTemplate = &row;
            shop.itemsHolder = &rows->gameObject();
        });
        // The menu was created before the market window existed, so the shop is handed to it only
        // now.
        p.menu->shopInterface = p.shop;
    }

    // The shipyard, close on the ship.
    {
        WindowLayout layout;
        layout.name = "ShipWindow";
        layout.titleKey = "ship_title";
        layout.size = {640, 600};
        layout.dim = false;
        p.ship = WindowTemplates::Build(layout);
        DockBox(p.ship.box, 0.0f, {30.0f, 0.0f});
        Transform* body = &p.ship.body->transform();
        WindowTemplates::AddGoldLine(body);
        RectTransform* rows = Column(body, "Rows", 6.0f, 40.0f);
        // The order here is the order on screen and in the upgrades list. Each entry except the
        // hull becomes a child of the hull in UpgradeRow.
        const struct {
            const char* name;
            const char* key;
            int type;
        } params[] = {{"Hull", "param_hull", PlayerSettings::PT_SHIP_HULL},
                      {"Sails", "param_sails", PlayerSettings::PT_SHIP_SAILS},
                      {"Controls", "param_controls", PlayerSettings::PT_SHIP_CONTROLS},
                      {"Cannons", "param_cannons", PlayerSettings::PT_SHIP_CANNONS},
                      {"Fishing", "param_fishing", PlayerSettings::PT_SHIP_FISHING}};
        for (const auto& q : params) p.upgrades.push_back(UpgradeRow(&rows->transform(), q.name, q.key, q.type, &line));
        EscortsTab(p, body, &rows->gameObject(), line);
    }

    // The ship's looks: the flag's editors in the flag view, the sails and the hull in the ship's.
    p.flagEditor = ParamEditorTemplates::FlagWindow();
    p.coloursEditor = ParamEditorTemplates::ColoursWindow();
    // The editors' windows are also stored on their own, so the wiring can treat all four
    // sub-windows alike.
    p.flag = p.flagEditor.window;
    p.colours = p.coloursEditor.window;

    // Repairs while parked, shown above every window.
    {
        // Two levels with separate switches: the holder follows being in port, and the inner box
        // is left to the repair panel. The box is seen only when both are on, so both start
        // hidden.
        RectTransform* holder = UiFactory::Element(&WindowTemplates::Layer()->transform(), "Repair", UiAnchors::Top({0, -14}),
                                                   {340, 56});
        Image* box = UiFactory::Panel(&holder->transform(), "Box", UiAnchors::Stretch(), {0, 0},
                                      Color(0.08f, 0.16f, 0.26f, 0.92f), ProceduralSprites::RoundedRect(14));
        AddLabel(&box->transform(), "Title", "repair_title", 22, UiAnchors::At({0, 0.5f}, {16, 0}), {200, 40}, Color::White(),
                TextAnchor::MiddleLeft);
        Text* time = UiFactory::Label(&box->transform(), "Time", "", 24, UiAnchors::At({1, 0.5f}, {-16, 0}), {110, 40},
                                      WindowTemplates::kGold, TextAnchor::MiddleRight);
        box->gameObject().SetActive(false);
        holder->gameObject().SetActive(false);
        p.repair = holder->gameObject().AddComponent<ShipRepairingPanel>([&](ShipRepairingPanel& r) {
            r.ship = s.playerHP;
            r.panel = &box->gameObject();
            r.timerText = time;
            r.maxRepairTime = world.portRepairSeconds;
        });
    }

    p.root->AddComponent<IslandMenuProbe>([&](IslandMenuProbe& probe) {
        probe.parking = p.parkingButton;
        probe.menu = p.menu;
        probe.camera = p.camera;
        probe.shop = p.shop;
        // Only the ship's own rows are passed on; the escorts' rows are kept in their own list.
        for (ParamInterfaceItem* r : p.upgrades) probe.upgrades.emplace_back(r);
    });

    // --- wiring ---
    Ref<ParkIslandMenu> menu(p.menu);
    Ref<CameraParkingShip> cam(p.camera);
    Ref<Ship> ship(s.playerShip);
    Ref<CameraFollow3D> follow(s.seaFollow);
    Ref<PopupWindow> menuWin(p.menuWindow.popup);
    Ref<GameObject> repair(&p.repair->gameObject());
    Ref<IslandParkingButton> parkButton(p.parkingButton);
    std::vector<Ref<GameObject>> controls(s.hideWhileParked.begin(), s.hideWhileParked.end());
    std::vector<Ref<PopupWindow>> subWindows = {p.market.popup, p.ship.popup, p.flag.popup, p.colours.popup};

    // Whether the player is in port (from the menu's opening to the order to set sail).
    auto inPort = std::make_shared<bool>(false);
    // Can fire again while already in port. Then the ship, the controls and the repair box are
    // simply set once more, but the camera move and the "parked" event are skipped, so they happen
    // once per visit.
    p.menu->onShowParking.Subscribe([menu, cam, ship, repair, parkButton, controls, inPort] {
        if (!menu) return;
        const bool again = *inPort;
        *inPort = true;
        if (ship) ship->TeleportToIsland(menu.get());
        for (const auto& c : controls)
            if (c) c->SetActive(false);
        if (parkButton) parkButton->suppressed = true;
        if (repair) repair->SetActive(true);
        if (cam && !again) cam->SetParkingCam(menu.get());
        if (!again) SceneInfo::CastCustomEvent("parked");
    });
    p.menu->onHideParking.Subscribe([menuWin, subWindows, cam, follow, repair, inPort] {
        // A second order to leave, or one without an arrival, does nothing.
        if (!*inPort) return;
        *inPort = false;
        // The in-port flag is already false at this point, and must be: closing a sub-window runs
        // its own handlers further down, which would otherwise slide the camera back to the
        // default view and reopen the menu in the middle of leaving.
        if (menuWin && menuWin->IsOpen()) menuWin->HideWindow();
        for (const auto& w : subWindows)
            if (w && w->IsOpen()) w->HideWindow();
        if (repair) repair->SetActive(false);
        if (follow) follow->ResetCamera();
        if (cam) cam->HideParkingCam();
    });
    // The controls come back only when the camera's way out has ended, not when the order to sail
    // is given. Each listed object is switched on whatever its state on arrival, so the setup
    // should list only things that belong on at sea.
    p.camera->onFadeoutEnd.Subscribe([controls, parkButton] {
        for (const auto& c : controls)
            if (c) c->SetActive(true);
        if (parkButton) parkButton->suppressed = false;
    });

    // The menu's buttons: each opens its window in its own view; closing it comes back here.
    p.setSailButton->onClick.Subscribe([menu] {
        if (menu) menu->HideParking();
    });
    // A window without a back handler is accepted; the Set Sail button then remains the way out.
    if (BackButton* back = p.menuWindow.back)
        back->onBack.Subscribe([menu] {
            if (menu) menu->HideParking();
        });
    struct Way {
        Button* button;
        PopupWindow* window;
        // The camera move for the window, as a member function, so one loop can wire all four
        // buttons.
        void (CameraParkingShip::*view)();
    } ways[] = {{p.marketButton, p.market.popup, &CameraParkingShip::SlideToTrader},
                {p.shipButton, p.ship.popup, &CameraParkingShip::SlideToCharacter},
                {p.flagButton, p.flag.popup, &CameraParkingShip::SlideToFlag},
                {p.coloursButton, p.colours.popup, &CameraParkingShip::SlideToCharacter}};
    for (const Way& w : ways) {
        // The handle and the view are copied out of the table, because the handlers run long after
        // the table is gone.
        Ref<PopupWindow> win(w.window);
        auto view = w.view;
        const bool flagView = w.view == &CameraParkingShip::SlideToFlag;
        w.button->onClick.Subscribe([menuWin, win, cam, view, flagView, menu, ship] {
            // A press while the menu is not open is ignored, so one visit to the menu cannot start
            // two windows.
            if (!menuWin || !win || !menuWin->IsOpen()) return;
            menuWin->HideWindowAndShow(win.get());
            // Done on each press and before the slide starts, because a hull upgrade since the
            // last visit may have moved the flag.
            if (flagView && menu) AimAtFlag(menu->GetIsland(), ship.get());
            // The raw pointer is needed, as a handle's arrow does not extend to calls through a
            // member pointer.
            if (cam) (cam.get()->*view)();
        });
        // Going back takes two steps: the camera starts for the default view as the window begins
        // to hide, and the menu appears once it is hidden. Neither happens after the order to set
        // sail.
        w.window->on_hide.Subscribe([cam, inPort] {
            if (cam && *inPort) cam->SlideToDefault();
        });
        w.window->on_hidden.Subscribe([menuWin, inPort] {
            if (menuWin && *inPort) menuWin->Show();
        });
    }
    // The sails are set while their colour is chosen, and furled again after.
    Ref<ControlledByPlayerShip> helm(s.playerShip ? s.playerShip->GetComponent<ControlledByPlayerShip>() : nullptr);
    p.colours.popup->on_show.Subscribe([helm] {
        if (helm) helm->holdSailsSet = true;
    });
    // Unlike the handlers above, this does not ask whether the ship is in port: setting sail with
    // the colours window open must release the sails as well.
    p.colours.popup->on_hidden.Subscribe([helm] {
        if (helm) helm->holdSailsSet = false;
    });
    return p;
}

}  // namespace gw
