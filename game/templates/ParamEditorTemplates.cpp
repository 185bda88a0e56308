/*
 * Builds the strips of choices for the ship's looks and the two windows that hold them. Tile makes
 * the frame, price and marks common to both kinds of tile, and ColourTile and IconTile add the
 * picture inside its "Swatch". Row registers these templates, builds the label, buy block and
 * clipped strip, and hands them to an editor component with a setting number and a catalogue. The
 * windows stack rows by RowY, and the flag window also links its arrows to the emblem strip
 * through the stored setting.
 */
#include "game/templates/ParamEditorTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ai/Factions.h"
#include "game/art/SpriteArt.h"
#include "game/core/PlayerSettings.h"
#include "game/customisation/Catalogues.h"
#include "game/customisation/ParamBaseEditor.h"
#include "game/customisation/ParamColorItem.h"
#include "game/customisation/ParamIconItem.h"
#include "game/customisation/ParamLeftRightEditor.h"
#include "game/customisation/PlayersFlagPreviewImages.h"
#include "game/economy/ParamBuyBlock.h"
#include "game/localisation/LocalizedText.h"
#include "game/templates/FlagPreviewTemplates.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/Icons.h"

namespace gw {
namespace {

using WindowTemplates::kGold;   // one gold for every window
const Color kTileBack(0.05f, 0.1f, 0.17f, 1.0f);
const Color kTileFrame(0.32f, 0.42f, 0.52f, 1.0f);
constexpr float kRowHeight = 110.0f, kRowGap = 8.0f;

// Adds a picture that ignores presses. Slicing is set only for a sprite with both a texture and a
// border, so rounded corners keep their shape when stretched, while plain colours and borderless
// sprites keep the default type.
Image* Decor(Transform* parent, const char* name, const UiAnchors& at, Vector2 size, Color c, const UiSprite& sprite = {}) {
    Image* i = UiFactory::Panel(parent, name, at, size, c, sprite);
    i->raycastTarget = false;   // the tile's own rectangle takes the press
    if (sprite.texture && sprite.border != Vector4(0.0f)) i->type = Image::Type::Sliced;
    return i;
}

// A tile: a frame (grey, or gold when selected) around the item, the price below it while
// the item is not owned and a gold mark at the corner on the last owned choice.
template <typename Item>
Item* Tile(GameObject& root) {
    RectTransform* rt = root.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {64, 64}; });
    root.AddComponent<Image>([](Image& i) {
        i.color = Color(0, 0, 0, 0);   // the press target over the whole tile
    });
    Button* button = root.AddComponent<Button>();
    Transform* t = &rt->transform();
    const UiSprite round = ProceduralSprites::RoundedRect(10);
    // The order of creation matters: Inner lies over both full-size frames and is inset by 3
    // units, so just a 3-unit rim of Normal or Selected shows around the item.
    Image* normal = Decor(t, "Normal", UiAnchors::Stretch(), {0, 0}, kTileFrame, round);
    Image* selected = Decor(t, "Selected", UiAnchors::Stretch(), {0, 0}, kGold, round);
    Image* inner = Decor(t, "Inner", UiAnchors::Stretch(), {0, 0}, kTileBack, round);
    inner->rectTransform().Stretch(3, 3, 3, 3);
    // The 20 units at the bottom clear the price label, which starts 3 units up and is 17 high. In
    // a 64-unit tile this leaves a swatch 50 wide and 37 high.
    UiFactory::Element(t, "Swatch", UiAnchors::Stretch(), {0, 0})->Stretch(7, 20, 7, 7);
    Text* cost = UiFactory::Label(t, "Cost", "", 15, UiAnchors::Bottom({0, 3}), {60, 17}, kGold);
    cost->raycastTarget = false;
    Image* active = Decor(t, "Active", UiAnchors::TopRight({2, 2}), {16, 16}, kGold, ProceduralSprites::Circle(32));
    Decor(&active->transform(), "Dot", UiAnchors::Center(), {6, 6}, kTileBack, ProceduralSprites::Circle(16));
    // A new tile looks unselected and not in use; the item receives both objects below so that it
    // can switch them.
    selected->gameObject().SetActive(false);
    active->gameObject().SetActive(false);
    Item* item = root.AddComponent<Item>([&](Item& i) {
        i.costText = cost;
        i.stateNormal = &normal->gameObject();
        i.stateSelected = &selected->gameObject();
        i.stateActive = &active->gameObject();
    });
    // The click handler keeps a Ref, not the raw pointer, so a press after the item is gone does
    // nothing.
    Ref<Item> ref(item);
    button->onClick.Subscribe([ref] {
        if (ref) ref->OnClicked();
    });
    return item;   // the item is drawn in "Swatch" by the tile kind
}

void ColourTile(GameObject& root) {
    ParamColorItem* item = Tile<ParamColorItem>(root);
    Transform* swatch = root.transform().Find("Swatch");
    // Under the colour: "no colour of its own" (a struck-through light patch), seen through
    // an entry that is almost transparent.
    Image* none = Decor(swatch, "None", UiAnchors::Stretch(), {0, 0}, Color(0.78f, 0.8f, 0.82f, 1.0f));
    // Turned by 35 degrees, the 52-unit bar spans about 43 by 30 units and so stays inside the 50
    // by 37 swatch.
    Image* slash = Decor(&none->transform(), "Slash", UiAnchors::Center(), {52, 5}, Color(0.75f, 0.2f, 0.18f, 1.0f));
    slash->transform().SetLocalRotation(Quat::Euler(0, 0, 35.0f));
    // Created after None so that it covers it: an opaque colour hides the patch completely. This
    // is the image the item works on, and white leaves a tint unchanged.
    item->image = Decor(swatch, "Colour", UiAnchors::Stretch(), {0, 0}, Color::White());
}

void IconTile(GameObject& root) {
    ParamIconItem* item = Tile<ParamIconItem>(root);
    Transform* swatch = root.transform().Find("Swatch");
    // A square of 36 just fits the swatch's height of 37, and preserveAspect keeps an emblem that
    // is not square from being stretched to it.
    Image* picture = Decor(swatch, "Picture", UiAnchors::Center(), {36, 36}, Color::White());
    picture->preserveAspect = true;
    item->image = picture;
}

using WindowTemplates::AddLabel;


// Shared by both kinds of row: Editor is the component to add and Factory the catalogue type it
// reads. The catalogue may be null, as the flag window passes when there is no player faction, and
// is stored as a plain pointer.
template <typename Editor, typename Factory>
Editor* Row(Transform* parent, const std::string& name, const std::string& labelKey, const Factory* catalogue, int paramType,
            const char* tile, float y) {
    // Must come before the Templates::Find below, which looks the tile up by name; calling it here
    // means a row can be built without any earlier setup.
    ParamEditorTemplates::Register();
    RectTransform* row = UiFactory::Element(parent, name, UiAnchors::Top({0, y}), {ParamEditorTemplates::kStripWidth, kRowHeight});
    Transform* r = &row->transform();
    AddLabel(r, "Label", labelKey, 22, UiAnchors::TopLeft({2, 0}), {180, 44}, Color::White(), TextAnchor::MiddleLeft);

    // The buy block: the price and the button, shown for a tile that is not owned.
    RectTransform* buy = UiFactory::Element(r, "Buy", UiAnchors::TopRight({0, 0}), {184, 44});
    Image* coin = UiFactory::Panel(&buy->transform(), "Coin", UiAnchors::At({0, 0.5f}, {0, 0}), {24, 24}, Color::White(),
                                   Icons::Find("icon_gold"));
    coin->raycastTarget = false;
    Text* price = UiFactory::Label(&buy->transform(), "Price", "0", 22, UiAnchors::At({0, 0.5f}, {28, 0}), {62, 40}, kGold,
                                   TextAnchor::MiddleLeft);
    Button* button = WindowTemplates::AddButton(&buy->transform(), "Button", "item_buy", UiAnchors::At({1, 0.5f}, {0, 0}),
                                                {94, 42}, WindowTemplates::kPrimary);
    ParamBuyBlock* block = buy->gameObject().AddComponent<ParamBuyBlock>([&](ParamBuyBlock& b) {
        b.costText = price;
        b.btnBuy = button;
    });
    // Hidden from the start, since no tile has been chosen yet; the editor holds the block and can
    // bring it up.
    buy->gameObject().SetActive(false);

    // The strip: a clipped view on a row of tiles that the editor slides sideways.
    Image* strip = UiFactory::Panel(r, "Strip", UiAnchors::BottomLeft({0, 0}), {ParamEditorTemplates::kStripWidth, 70},
                                    Color(0, 0, 0, 0.3f), ProceduralSprites::RoundedRect(10));
    strip->type = Image::Type::Sliced;
    // Without the mask, tiles beyond the strip's ends would be drawn over the rest of the window.
    strip->gameObject().AddComponent<RectMask2D>();
    RectTransform* holder = UiFactory::Element(&strip->transform(), "Items", UiAnchors::At({0, 0.5f}, {0, 0}), {1, 64});
    return row->gameObject().AddComponent<Editor>([&](Editor& e) {
        e.paramType = paramType;
        e.itemsFactory = catalogue;
        e.itemTemplate = Templates::Find(tile);
        e.itemsHolder = &holder->gameObject();
        // This is the visible width of the strip, not the 1-unit width the holder itself is
        // created with.
        e.itemsHolderWidth = ParamEditorTemplates::kStripWidth;
        e.buyBlock = block;
    });
}

// Makes a window docked at the left and wide enough for a row plus 64 units, which leaves 32 on
// either side of a centred strip.
WindowParts EditorWindow(const char* name, const char* titleKey, float height) {
    WindowLayout layout;
    layout.name = name;
    layout.titleKey = titleKey;
    layout.size = {ParamEditorTemplates::kStripWidth + 64.0f, height};
    layout.dim = false;   // the view beside it shows the ship
    WindowParts w = WindowTemplates::Build(layout);
    // Anchors and pivot both go to the left middle, so the position below is simply a 30-unit gap
    // between the parent's left edge and the box, whatever the window's height.
    w.box->SetAnchors({0, 0.5f}, {0, 0.5f});
    w.box->pivot = {0, 0.5f};
    w.box->anchoredPosition = {30, 0};
    WindowTemplates::AddGoldLine(&w.body->transform());
    return w;
}

// Offsets are negative because y grows upwards. Rows are 118 units apart, so with a top of 40 they
// start at -40, -158 and -276.
float RowY(int i, float top) { return -(top + static_cast<float>(i) * (kRowHeight + kRowGap)); }

// A round button with an arrowhead pointing right, or left when turned.
Button* ArrowButton(Transform* parent, const char* name, const UiAnchors& at, bool left) {
    Button* b = UiFactory::MakeButton(parent, name, "", at, {56, 56}, WindowTemplates::kSecondary);
    // The picture replaces the words, so the button's empty label is switched off.
    if (Text* t = b->GetComponentInChildren<Text>(true)) t->gameObject().SetActive(false);
    UiSprite arrow;
    arrow.texture = SpriteArt::EdgeArrow(48);
    Image* a = Decor(&b->transform(), "Arrow", UiAnchors::Center(), {30, 30}, Color::White(), arrow);
    // Half a turn makes one texture serve both directions; only the picture turns, not the button
    // under it.
    if (left) a->transform().SetLocalRotation(Quat::Euler(0, 0, 180.0f));
    return b;
}

}  // namespace

// Each name is looked up before it is registered, because every row built calls this again.
void ParamEditorTemplates::Register() {
    if (!Templates::Find(kColourTile)) Templates::Register(kColourTile, ColourTile);
    if (!Templates::Find(kIconTile)) Templates::Register(kIconTile, IconTile);
}

// The row goes at the very top of the parent, so several rows under one parent would overlap
// unless the caller moves them.
ParamColorsEditor* ParamEditorTemplates::ColoursRow(Transform* parent, const std::string& name, const std::string& labelKey,
                                                    const ColorsFactory* catalogue, int paramType) {
    return Row<ParamColorsEditor>(parent, name, labelKey, catalogue, paramType, kColourTile, 0.0f);
}

ParamIconsEditor* ParamEditorTemplates::IconsRow(Transform* parent, const std::string& name, const std::string& labelKey,
                                                 const IconsFactory* catalogue, int paramType) {
    return Row<ParamIconsEditor>(parent, name, labelKey, catalogue, paramType, kIconTile, 0.0f);
}

FlagEditorParts ParamEditorTemplates::FlagWindow() {
    FlagEditorParts p;
    // The factions must be loaded before the player's one is asked for. If there is none, the
    // window is still built, but its editors get null catalogues.
    Factions::EnsureLoaded();
    const FactionPlayer* player = Factions::Player();
    p.window = EditorWindow("FlagWindow", "flag_title", 604.0f);
    Transform* body = &p.window.body->transform();

    // The flag as it flies, with arrows that step through the emblems.
    RectTransform* preview = UiFactory::Element(body, "Preview", UiAnchors::Top({0, -34}), {kStripWidth, 100});
    p.preview = FlagPreviewTemplates::Image(&preview->transform(), "Flag", UiAnchors::Center(), {150, 100});
    // The arrows cover 96 to 152 units from the centre; the flag ends at 75 and the strip at 183,
    // so they stand clear of the flag and inside the window.
    p.left = ArrowButton(&preview->transform(), "EmblemLeft", UiAnchors::Center({-124, 0}), true);
    p.right = ArrowButton(&preview->transform(), "EmblemRight", UiAnchors::Center({124, 0}), false);
    // The stepper shares its setting and its catalogue with the emblem row below, so the arrows
    // and the strip both act on the same choice.
    p.stepper = preview->gameObject().AddComponent<ParamLeftRightEditor>([&](ParamLeftRightEditor& e) {
        e.paramType = PlayerSettings::PT_FLAG_ICON;
        e.itemsFactory = player ? player->factoryIcons : nullptr;
    });

    using PS = PlayerSettings;
    // The preview covers 34 to 134 units below the body's top, so 142 leaves the same 8-unit gap
    // as between rows. The three rows then start at -142, -260 and -378.
    const float top = 142.0f;
    p.colour = Row<ParamColorsEditor>(body, "FlagColour", "flag_colour", player ? player->factoryBaseColours : nullptr,
                                      PS::PT_FLAG_COLOR, kColourTile, RowY(0, top));
    p.emblem = Row<ParamIconsEditor>(body, "Emblem", "flag_emblem", player ? player->factoryIcons : nullptr, PS::PT_FLAG_ICON,
                                     kIconTile, RowY(1, top));
    p.emblemColour = Row<ParamColorsEditor>(body, "EmblemColour", "flag_emblem_colour",
                                            player ? player->factoryIconsColours : nullptr, PS::PT_FLAG_ICON_COLOR, kColourTile,
                                            RowY(2, top));

    // A step of the arrows goes through the emblem strip too, so a locked emblem is offered
    // for sale and the strip scrolls to it.
    for (const bool right : {false, true}) {
        // The Refs and the direction are captured by value, so each button keeps its own after the
        // loop ends.
        Ref<ParamLeftRightEditor> stepper(p.stepper);
        Ref<ParamIconsEditor> strip(p.emblem);
        (right ? p.right : p.left)->onClick.Subscribe([stepper, strip, right] {
            ParamLeftRightEditor* e = stepper.get();
            if (!e) return;
            if (right) e->OnRight();
            else e->OnLeft();
            // The step has to come first, because the strip is given the value read back from
            // storage: if a step right turns 4 into 5, the strip is told 5. Without storage the
            // strip is left as it is.
            if (ParamIconsEditor* s = strip.get(); s && e->storage) s->OnItemSelected(e->storage->value());
        });
    }
    return p;
}

ColoursEditorParts ParamEditorTemplates::ColoursWindow() {
    ColoursEditorParts p;
    // Must run before the palettes are looked up below, since the rows keep the pointers they are
    // given.
    Catalogues::EnsureLoaded();
    // Comes to 80 + 40 + 354 + 24 = 498 units. The 40 is the same as top below, and the 3 is the
    // number of rows, so change them together.
    p.window = EditorWindow("ColoursWindow", "colours_title", 80.0f + 40.0f + 3.0f * (kRowHeight + kRowGap) + 24.0f);
    Transform* body = &p.window.body->transform();
    using PS = PlayerSettings;
    const float top = 40.0f;
    p.sails = Row<ParamColorsEditor>(body, "Sails", "sails_colour", Catalogues::FindColors(Catalogues::kSailsPalette),
                                     PS::PT_SHIP_COLOUR_SAILS, kColourTile, RowY(0, top));
    p.hull = Row<ParamColorsEditor>(body, "Hull", "hull_colour", Catalogues::FindColors(Catalogues::kHullPalette),
                                    PS::PT_SHIP_COLOUR_HULL1, kColourTile, RowY(1, top));
    // Uses the same palette as the hull row but writes a different setting, so planks and stripe
    // are chosen independently.
    p.stripe = Row<ParamColorsEditor>(body, "Stripe", "stripe_colour", Catalogues::FindColors(Catalogues::kHullPalette),
                                      PS::PT_SHIP_COLOUR_HULL2, kColourTile, RowY(2, top));
    return p;
}

}  // namespace gw
