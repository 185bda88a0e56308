/*
 * Lays out the loading screen on one canvas: a two-tone background, the title and tagline, and a
 * bar with a marker and a percentage. The Preloader is added last, because it is given pointers to
 * the bar's fill, the marker and the percentage, together with the name of the scene to load. The
 * builder sets only the starting look and leaves progress to that component.
 */
#include "game/scenes/LoaderScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Preloader.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/templates/SettingsTemplate.h"
#include "game/templates/TransitionTemplates.h"
#include "game/templates/WindowTemplates.h"
#include "game/ui/TabletCanvasScaler.h"
#include "game/ui/UiContent.h"

namespace gw {
namespace {
const Color kSea(0.04f, 0.16f, 0.27f, 1.0f);
const Color kDeep(0.02f, 0.09f, 0.16f, 1.0f);
}  // namespace

void BuildLoaderScene(Scene& /*scene*/) {
    TransitionTemplates::Ensure();
    SettingsTemplate::EnsureAudioSwitches();
    Canvas* canvas = UiFactory::MakeCanvas("Loader", {1280, 720}, 0.5f, 0);
    canvas->gameObject().AddComponent<TabletCanvasScaler>();
    Transform* root = &canvas->transform();
    UiFactory::Panel(root, "Background", UiAnchors::Stretch(), {0, 0}, kSea)->raycastTarget = false;
    // Anchored from the bottom edge to 0.42 of the height, so at 720 units the darker band is
    // about 302 high and it follows the canvas size.
    Image* horizon = UiFactory::Panel(root, "Deep", UiAnchors{{0, 0}, {1, 0.42f}, {0.5f, 0}, {0, 0}}, {0, 0}, kDeep);
    horizon->raycastTarget = false;

    Text* title = UiFactory::Label(root, "Title", Texts::Get("game_title"), 96, UiAnchors::Center({0, 110}), {900, 130},
                                   Color(0.96f, 0.93f, 0.84f, 1.0f));
    title->fontStyle = Text::FontStyle::Bold;
    LocalizedText::Set(title, "game_title");
    Text* tagline = UiFactory::Label(root, "Tagline", Texts::Get("loader_tagline"), 28, UiAnchors::Center({0, 30}),
                                     {900, 44}, Color(0.75f, 0.85f, 0.92f, 1.0f));
    LocalizedText::Set(tagline, "loader_tagline");

    // The bar, its marker and the percentage (hidden until the first figure is set).
    Image* fill = UiFactory::Bar(root, "Bar", UiAnchors::Bottom({0, 120}), {760, 28}, Color(0, 0, 0, 0.45f), WindowTemplates::kGold, 0.0f);
    // The marker becomes a child of the bar and not of its fill, so its anchors refer to the bar's
    // full width.
    Transform* bar = fill->transform().parent();
    Image* marker = UiFactory::Panel(bar, "Marker", UiAnchors::At({0, 1}), {30, 30}, Color::White(),
                                     ProceduralSprites::Circle(64));
    // With the pivot at its bottom centre, the marker stands on the bar's top edge, starting at
    // the left end.
    marker->rectTransform().pivot = {0.5f, 0.0f};
    marker->raycastTarget = false;
    RectTransform* percent = UiFactory::Element(root, "Percent", UiAnchors::Bottom({0, 62}), {200, 44});
    Text* value = UiFactory::Label(&percent->transform(), "Value", "", 30, UiAnchors::Stretch(), {0, 0}, WindowTemplates::kGold);
    value->fontStyle = Text::FontStyle::Bold;
    // The text is a child of this element, so switching the element off hides it too. The
    // Preloader gets the same object as progressNotZero.
    percent->gameObject().SetActive(false);

    GameObject::Create("Preloader")->AddComponent<Preloader>([&](Preloader& p) {
        p.progress = fill;
        p.progressIndicator = &marker->rectTransform();
        p.progressTextValue = value;
        p.progressNotZero = &percent->gameObject();
        // The format is read once here, in the language set when the scene is built.
        p.percentFormat = Texts::Get("loader_percent");
        p.loadSpeed = UiContent::Get().preloaderLoadSpeed;
        p.sceneName = "main";
    });
}

}  // namespace gw
