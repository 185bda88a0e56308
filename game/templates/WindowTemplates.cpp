/*
 * Build puts a hidden window together as a tree of UI objects and wires its show, close and
 * back-key events, while the other functions supply the canvas, the key processor and the widgets
 * for its body. Layer and Processor make their object on first use and keep it in a slot of the
 * target scene, so windows built for one scene share them. The layout is read only during Build;
 * from then on the window is driven by its PopupWindow and the event handlers subscribed here.
 */
#include "game/templates/WindowTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/CargoIcons.h"
#include "game/economy/InventoryGoldCount.h"
#include "game/localisation/LocalizedText.h"
#include "game/localisation/Texts.h"
#include "game/ui/FocusNavigator.h"
#include "game/ui/BackButton.h"
#include "game/ui/BackButtonProcessor.h"
#include "game/ui/ButtonClickSound.h"
#include "game/ui/Icons.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/RepeatableButton.h"
#include "game/ui/TabletCanvasScaler.h"
#include "game/ui/UiContent.h"

namespace gw {
namespace {
// The window layer and back-key processor of one scene.
struct WindowLayerSlot : SceneSystem {
    // Refs, not raw pointers: each tests false once its object is gone, and the next call to Layer
    // or Processor then makes a new one.
    Ref<Canvas> layer;
    Ref<BackButtonProcessor> processor;
};

// The scene is looked up at each call, so a window built while another scene is the target goes on
// that scene's layer.
WindowLayerSlot& Slot() { return SceneManager::TargetScene().System<WindowLayerSlot>(); }

// The close cross: two thin bars turned by 45 degrees over a round button.
Button* MakeClose(Transform* box) {
    Button* b = UiFactory::MakeButton(box, "Close", "", UiAnchors::TopRight({-14, -14}), {56, 56},
                                      Color(0.55f, 0.2f, 0.16f, 1.0f));
    if (auto* img = b->GetComponent<Image>()) img->sprite = ProceduralSprites::Circle(128);
    for (float angle : {45.0f, -45.0f}) {
        Image* bar = UiFactory::Panel(&b->transform(), angle > 0 ? "Bar1" : "Bar2", UiAnchors::Center(), {32, 6},
                                      Color::White());
        // The bars lie over the button; with raycasts off, a tap on them goes through to the
        // button.
        bar->raycastTarget = false;
        bar->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle));
    }
    b->gameObject().AddComponent<ButtonClickSound>();
    return b;
}
}  // namespace

namespace WindowTemplates {

BackButtonProcessor* Processor() {
    WindowLayerSlot& s = Slot();
    if (!s.processor) {
        GameObject* go = GameObject::Create("BackButtonProcessor");
        s.processor = go->AddComponent<BackButtonProcessor>();
        go->AddComponent<FocusNavigator>();   // the windows worked with keys and a pad
    }
    return s.processor.get();
}

Canvas* Layer() {
    WindowLayerSlot& s = Slot();
    if (!s.layer) {
        s.layer = UiFactory::MakeCanvas("Windows", {1280, 720}, 0.5f, 20);
        // The largest window (the world map) stays on the screen at any interface scale.
        s.layer->gameObject().AddComponent<TabletCanvasScaler>([](TabletCanvasScaler& t) { t.largestBox = {1230.0f, 690.0f}; });
    }
    // Asked for on every call, not only when the canvas is new, so a lost processor is replaced
    // while the layer still stands.
    Processor();
    return s.layer.get();
}

Button* AddButton(Transform* parent, const std::string& name, const std::string& textKey, const UiAnchors& at,
                  Vector2 size, Color colour) {
    Button* b = UiFactory::MakeButton(parent, name, textKey, at, size, colour, Color::White(), 24);
    // A label stays on one line and shrinks to the button: a longer word in another
    // language ("Comprar", "Продать") would otherwise break in the middle.
    if (Text* label = b->GetComponentInChildren<Text>(true)) {
        label->wrap = false;
        label->bestFit = true;
        // The upper limit is the size the label was made with, so best fit only shrinks the text,
        // down to 12, and never enlarges it in a roomy button.
        label->maxSize = label->fontSize;
        label->minSize = kButtonMinFont;
        LocalizedText::Set(label, textKey);
    }
    b->gameObject().AddComponent<ButtonClickSound>();
    return b;
}

Text* AddLabel(Transform* parent, const std::string& name, const std::string& key, int size, const UiAnchors& at, Vector2 box,
               Color colour, TextAnchor align) {
    Text* t = UiFactory::Label(parent, name, Texts::Get(key), size, at, box, colour, align);
    LocalizedText::Set(t, key);
    return t;
}

void AddGoldLine(Transform* body) {
    // Must run before Icons::Find below, which looks the coin up by name.
    CargoIcons::Register();
    Image* coin = UiFactory::Panel(body, "Coin", UiAnchors::TopLeft({0, 0}), {28, 28}, Color::White(), Icons::Find("icon_gold"));
    coin->raycastTarget = false;
    // Starts 36 units in: the 28 of the coin and a gap of 8.
    Text* gold = UiFactory::Label(body, "Gold", "0", 24, UiAnchors::TopLeft({36, 0}), {200, 28}, kGold, TextAnchor::MiddleLeft);
    gold->gameObject().AddComponent<InventoryGoldCount>();
}

RepeatableButton* MakeRepeatable(Button* button) {
    const UiContent& ui = UiContent::Get();
    // The timings are copied into the component here, so a later change to the content does not
    // reach a button already made.
    return button->gameObject().AddComponent<RepeatableButton>([&](RepeatableButton& r) {
        r.delayBeforeStartRepeating = ui.repeatDelay;
        r.repeatTicksBeforeMaxSpeed = ui.repeatTicksToMaxSpeed;
        r.repeatPeriodStart = ui.repeatPeriodStart;
        r.repeatPeriodEnd = ui.repeatPeriodEnd;
        r.btn = button;
    });
}

WindowParts Build(const WindowLayout& layout) {
    WindowParts w;
    Transform* parent = layout.parent ? layout.parent : &Layer()->transform();
    // A window with its own parent does not go through Layer, which would have made the processor.
    // Without one, no component would watch the back key for it.
    if (layout.parent) Processor();
    RectTransform* rootRt = nullptr;
    if (layout.dim) {
        rootRt = &UiFactory::Panel(parent, layout.name, UiAnchors::Stretch(), {0, 0}, kDim)->rectTransform();
    } else {
        // The same full-screen root without an image, so nothing darkens the screen or stops taps
        // beside the box.
        rootRt = UiFactory::Element(parent, layout.name, UiAnchors::Stretch(), {0, 0});
    }
    w.root = &rootRt->gameObject();
    Image* box = UiFactory::Panel(&rootRt->transform(), "Box", UiAnchors::Center(), layout.size, kBox,
                                  ProceduralSprites::RoundedRect(18));
    w.box = &box->rectTransform();
    // The body's inset from the top of the box. Without a title it matches the other three sides;
    // with one it grows to 80, because the title starts 14 down and is 56 high, ending at 70,
    // which leaves a gap of 10.
    float top = 24.0f;
    if (!layout.titleKey.empty()) {
        // In line with the close cross, and clear of the body below it.
        w.title = UiFactory::Label(&box->transform(), "Title", "", 34, UiAnchors::Top({0, -14}),
                                   {layout.size.x - 140.0f, 56}, Color::White());
        LocalizedText::Set(w.title, layout.titleKey);
        top = 80.0f;
    }
    RectTransform* body = UiFactory::Element(&box->transform(), "Body", UiAnchors::Stretch(), {0, 0});
    // The default box of 600 by 380 with a title leaves a body of 552 by 276.
    body->Stretch(24.0f, 24.0f, 24.0f, top);
    w.body = body;

    w.popup = w.root->AddComponent<PopupWindow>([&](PopupWindow& p) {
        p.window = w.box;
        p.time_show = UiContent::Get().windowShow;
        p.time_hide = UiContent::Get().windowHide;
        p.pauseGame = layout.pauseGame;
        p.play_show_sound = layout.playShowSound;
    });
    // The handlers below outlive this call and may run when the window is gone, so they capture
    // Refs and test them instead of the raw pointers in w.
    Ref<PopupWindow> popup(w.popup);
    Ref<RectTransform> rootRef(rootRt);
    // The window shown last is drawn on top of the others on its layer.
    w.popup->on_show.Subscribe([rootRef] {
        if (rootRef) rootRef->transform().SetAsLastSibling();
    });
    if (layout.closeButton) {
        w.close = MakeClose(&box->transform());
        w.close->onClick.Subscribe([popup] {
            if (popup) popup->HideWindow();
        });
    }
    if (layout.backKey) {
        w.back = w.root->AddComponent<BackButton>([&](BackButton& b) {
            b.priority = layout.backPriority;
            // A window that closes on the back key leaves the list at the first press, so a second
            // press while it shrinks does not reach it again. One that stays open stays
            // registered, and each press raises onBack anew.
            b.castEventOnce = layout.backCloses;
        });
        if (layout.backCloses)
            w.back->onBack.Subscribe([popup] {
                if (popup) popup->HideWindow();
            });
    }
    // Comes after the wiring. Switching the root off also disables the BackButton, which takes
    // itself out of the processor's list until the window is shown.
    w.root->SetActive(false);
    return w;
}

}  // namespace WindowTemplates
}  // namespace gw
