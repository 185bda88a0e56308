#pragma once
// MinimapMarker: one object's mark on a map: its sprite and colour, the object it follows
// and what the maps may do with it. The minimap owns one per registered object; the world
// map and the teleport map make copies of the same kind from their own templates each time
// they open.
//
// Map coordinates: world (x, y, z) shows at (x * scale, z * scale, 0): world x is map
// right, world z is map up, height is dropped; a yaw of a degrees turns the mark by -a
// about the axis out of the screen (World2LocalPos).
//
// The look and the flags are read by anyone but written only through the setters, so a
// map copy can be made from a marker without reaching into it.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"

namespace gw {

class Faction;
class GameObject;
class Graphic;
class Image;

class MinimapMarker : public Component {
public:
    // --- editor fields ---
    Ref<Image> icon;                           // shows the sprite, may be null
    std::vector<Ref<Graphic>> graphics;        // take the marker's colour; entries may be null
    Action onRemoveClickButton;                // its listeners make the marker unclickable
    Ref<GameObject> target;                    // the object whose place and heading it follows, may be null

    // --- setters ---
    void SetIcon(const UiSprite& s);           // kept in sprite() and shown by icon
    void SetTarget(GameObject* t) { target = t; }
    void SetColor(const Color& c);             // kept in color(); every present graphic takes it
    void SetFaction(Faction* f);               // may be null
    void SetFlagOffset(const Vector3& o) { flagOffset_ = o; }
    void SetFlagRotation(float degrees) { flagRotation_ = degrees; }
    void SetStars(int32_t n) { stars_ = n; }
    void SetVisibleInWorldMap(bool v) { visibleInWorldMap_ = v; }
    void SetVisibleInTeleport(bool v) { visibleInTeleport_ = v; }
    void SetMarkerTraceable(bool v) { isTraceable_ = v; }
    void SetMarkerTeleportable(bool v) { isTeleportable_ = v; }
    void SetMarkerIsland(bool v) { isIsland_ = v; }
    void SetMarkerVisited(bool v) { isVisited_ = v; }

    // --- state, read by the maps ---
    bool visibleInWorldMap() const { return visibleInWorldMap_; }
    bool visibleInTeleport() const { return visibleInTeleport_; }
    bool isTraceable() const { return isTraceable_; }
    bool isIsland() const { return isIsland_; }
    bool isTeleportable() const { return isTeleportable_; }
    bool isVisited() const { return isVisited_; }
    const UiSprite& sprite() const { return sprite_; }
    Faction* faction() const;                  // may be null
    const Vector3& flagOffset() const { return flagOffset_; }
    float flagRotation() const { return flagRotation_; }
    const Color& color() const { return color_; }
    int32_t GetStars() const { return stars_; }

    // Follow the target: local position = its map place, rotation = (0, 0, -yaw); then
    // onPositionChanged. A target that no longer exists leaves the mark where it was.
    void UpdatePosition(float scale);
    void OnClicked() { onClicked.Raise(this); }           // bound to the marker's button
    void RemoveClickButton() { onRemoveClickButton.Raise(); }

    Event<MinimapMarker*> onClicked;
    Event<> onPositionChanged;

    static Vector3 World2LocalPos(const Vector3& world, float scale);   // (x * scale, z * scale, 0)

private:
    bool visibleInWorldMap_ = false, visibleInTeleport_ = false, isTraceable_ = false;
    bool isIsland_ = false, isTeleportable_ = false, isVisited_ = true;
    UiSprite sprite_;
    Ref<Faction> faction_;
    Vector3 flagOffset_{0.0f};
    float flagRotation_ = 0.0f;
    Color color_ = Color::White();
    int32_t stars_ = 0;
};

}  // namespace gw
