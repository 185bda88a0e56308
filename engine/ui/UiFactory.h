#pragma once
// UiFactory: quick assembly of common interface pieces for game code: a canvas, panels,
// labels, buttons, bars and scroll lists, each a small hierarchy with sensible defaults.
// Every call returns the main component; the object is reachable through it.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class Canvas;
class Image;
class Button;
class ScrollRect;
class RectTransform;
class Transform;

// Where an element sits in its parent: anchors, pivot and the pivot's offset.
struct UiAnchors {
    Vector2 min{0.5f, 0.5f}, max{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vector2 position{0.0f};
    static UiAnchors At(Vector2 anchor, Vector2 position = {0, 0});    // anchor and pivot at the same fraction
    static UiAnchors Center(Vector2 position = {0, 0}) { return At({0.5f, 0.5f}, position); }
    static UiAnchors TopLeft(Vector2 position = {0, 0}) { return At({0.0f, 1.0f}, position); }
    static UiAnchors TopRight(Vector2 position = {0, 0}) { return At({1.0f, 1.0f}, position); }
    static UiAnchors BottomLeft(Vector2 position = {0, 0}) { return At({0.0f, 0.0f}, position); }
    static UiAnchors BottomRight(Vector2 position = {0, 0}) { return At({1.0f, 0.0f}, position); }
    static UiAnchors Top(Vector2 position = {0, 0}) { return At({0.5f, 1.0f}, position); }
    static UiAnchors Bottom(Vector2 position = {0, 0}) { return At({0.5f, 0.0f}, position); }
    static UiAnchors Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}; }   // fill the parent (size is the inset)
};

namespace UiFactory {
// A root canvas (and the scene's event system if it has none yet).
Canvas* MakeCanvas(const std::string& name, Vector2 referenceResolution = {1280, 720}, float match = 0.5f,
                   int sortingOrder = 0);
// A bare element with a RectTransform; size is added to the anchors' span.
RectTransform* Element(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size);
// A coloured (or sprite) panel.
Image* Panel(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size, Color colour,
             const UiSprite& sprite = {});
// A text label.
Text* Label(Transform* parent, const std::string& name, const std::string& text, int fontSize, const UiAnchors& anchors,
            Vector2 size, Color colour = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter);
// A button: a rounded panel with a centred label child named "Text".
Button* MakeButton(Transform* parent, const std::string& name, const std::string& text, const UiAnchors& anchors,
                   Vector2 size, Color colour = Color(0.16f, 0.45f, 0.75f), Color textColour = Color::White(),
                   int fontSize = 24);
// A bar: a background panel with a horizontally filled child "Fill"; returns the fill image.
Image* Bar(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size, Color background,
           Color fill, float amount = 1.0f);
// A clipped scroll list: the ScrollRect's object is the viewport, with a child "Content"
// anchored to its top (vertical) or left (horizontal) edge, ready for items.
ScrollRect* ScrollList(Transform* parent, const std::string& name, const UiAnchors& anchors, Vector2 size,
                       bool verticalList = true, Color background = Color(0, 0, 0, 0.35f));
}  // namespace UiFactory

}  // namespace gw
