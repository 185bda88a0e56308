/*
 * Builds small interface hierarchies by stacking helpers: Element creates an object with a placed
 * RectTransform, Panel and Label add a graphic to such an element, and MakeButton, Bar and
 * ScrollList combine those. Most starting values are set in the callback handed to AddComponent,
 * while Bar adjusts its images after Panel has returned them. Nothing is remembered between calls,
 * so the returned component is the caller's way into the new hierarchy.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace gw {

// The one fraction becomes both anchors and the pivot, so position is measured from a point of the
// parent to the same point of the element. TopRight({-10, -10}) leaves 10 units between the two
// top right corners on each axis.
UiAnchors UiAnchors::At(Vector2 anchor, Vector2 position) { return {anchor, anchor, anchor, position}; }

namespace UiFactory {
namespace {
void Place(RectTransform& rt, const UiAnchors& a, Vector2 size) {
    rt.anchorMin = a.min;
    rt.anchorMax = a.max;
    rt.pivot = a.pivot;
    rt.anchoredPosition = a.position;
    rt.sizeDelta = size;
}
}  // namespace

Canvas* MakeCanvas(const std::string& name, Vector2 referenceResolution, float match, int sortingOrder) {
    EventSystem::EnsureExists();
    GameObject* go = GameObject::Create(name);
    return go->AddComponent<Canvas>([&](Canvas& c) {
        c.referenceResolution = referenceResolution;
        c.matchWidthOrHeight = match;
        c.sortingOrder = sortingOrder;
    });
}

RectTransform* Element(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    Place(*rt, anchors, size);
    rt->EnsureLayout();   // the Transform's local position is current from the start
    return rt;
}

Image* Panel(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size, Color colour,
             const UiSprite& sprite) {
    RectTransform* rt = Element(parent, name, anchors, size);
    return rt->gameObject().AddComponent<Image>([&](Image& i) {
        i.color = colour;
        i.sprite = sprite;
        // Only a sprite with a nonzero border is sliced; otherwise the Image keeps its default
        // type.
        if (sprite.border != Vector4(0.0f)) i.type = Image::Type::Sliced;
    });
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int fontSize, const UiAnchors& anchors,
            Vector2 size, Color colour, TextAnchor alignment) {
    RectTransform* rt = Element(parent, name, anchors, size);
    return rt->gameObject().AddComponent<Text>([&](Text& t) {
        t.text = text;
        t.fontSize = fontSize;
        t.color = colour;
        t.alignment = alignment;
    });
}

Button* MakeButton(Transform* parent, const std::string& name, const std::string& text, const UiAnchors& anchors,
                   Vector2 size, Color colour, Color textColour, int fontSize) {
    Image* bg = Panel(parent, name, anchors, size, colour, ProceduralSprites::RoundedRect(12));
    Transform* t = &bg->transform();
    // An empty text makes no "Text" child, so code that looks the label up must allow for its
    // absence. The label is 16 units narrower than the button: a button 200 wide gives it 184,
    // with 8 free on each side.
    if (!text.empty()) Label(t, "Text", text, fontSize, UiAnchors::Stretch(), {-16, 0}, textColour);
    return bg->gameObject().AddComponent<Button>([&](Button& b) { b.targetGraphic = bg; });
}

Image* Bar(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size, Color background,
           Color fill, float amount) {
    Image* back = Panel(parent, name, anchors, size, background);
    back->raycastTarget = false;
    // The inset of 4 is shared by opposite sides, so a 2 unit rim of background stays visible: a
    // bar of 100 by 20 holds a fill of 96 by 16.
    Image* f = Panel(&back->transform(), "Fill", UiAnchors::Stretch(), {-4, -4}, fill);
    f->type = Image::Type::Filled;
    f->fillMethod = Image::FillMethod::Horizontal;
    // Handed on without a clamp here, as a fraction: 0.25 stands for a quarter of the bar.
    f->fillAmount = amount;
    f->raycastTarget = false;
    return f;
}

ScrollRect* ScrollList(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size,
                       bool verticalList, Color background) {
    Image* view = Panel(parent, name, anchors, size, background);   // the background also catches drags
    view->gameObject().AddComponent<RectMask2D>();
    // A vertical list spans the top edge with its pivot there, so the content is as wide as the
    // view and grows downwards; a horizontal one spans the left edge and grows to the right. With
    // size {0, 0} the length along the scroll axis starts at 0 until something sizes the content.
    UiAnchors contentAnchors = verticalList ? UiAnchors{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}}
                                            : UiAnchors{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}};
    RectTransform* content = Element(&view->transform(), "Content", contentAnchors, {0, 0});
    return view->gameObject().AddComponent<ScrollRect>([&](ScrollRect& s) {
        s.content = content;
        s.viewport = &view->rectTransform();
        s.horizontal = !verticalList;
        s.vertical = verticalList;
    });
}

}  // namespace UiFactory
}  // namespace gw
