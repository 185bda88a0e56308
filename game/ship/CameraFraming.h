#pragma once
// CameraFraming: keeps the sea camera framing the fight. It pulls the follow offset back
// with the followed ship's hull level (a level-15 ship is three times a sloop's length and
// must not fill the screen), and after the camera has been placed it keeps it above anything
// solid under it: an island's drawn hills, a tower, a rock, another ship. Where something
// tall stands between the camera and the ship (a rock spire the ship sails past), the camera
// comes in along its offset until it sees the ship again, and goes back out slowly; along
// the offset the ship stays where it is on the screen, only nearer. A raised camera looks
// down the more, so the ship stays where it was on the screen.
//
// It sits beside CameraFollow3D on the camera, added after it, so its LateUpdate corrects the
// position the follow has just set.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class CameraFollow3D;
class Collider;

class CameraFraming : public Component {
public:
    Ref<CameraFollow3D> follow;          // null: the one on this object
    Vector3 offsetLow{0.0f, 18.0f, -33.0f};    // the follow offset for hull level 0 ...
    Vector3 offsetHigh{0.0f, 36.0f, -64.0f};   // ... and for the top level
    float offsetSpeed = 12.0f;           // units per second the offset moves after an upgrade
    uint32_t obstacleMask = 0;           // solid layers the camera keeps above (islands, ships)
    float clearance = 4.0f;              // room between an obstacle's top and the camera
    float lookRadius = 3.0f;             // obstacles this close to the camera's ground point count
    uint32_t sightMask = 0;              // solid layers that may hide the ship (rocks): by their colliders' tops
    float sightHeight = 2.0f;            // the point of the ship kept in sight, above its origin
    float minBoom = 0.4f;                // the nearest the camera comes, a share of its offset
    float boomInSpeed = 4.0f;            // shares of the offset per second, coming in ...
    float boomOutSpeed = 0.6f;           // ... and going back out

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static float ObstacleTop(const Collider& c);   // the highest point of the collider or of what its object draws
    float lift() const { return lift_; }           // how far the camera is raised this frame
    float boom() const { return boom_; }           // the share of its offset the camera is out (1: all the way)

private:
    Vector3 WantedOffset() const;
    float ClearBoom(const Vector3& ship, const Vector3& camera) const;   // the longest share with the ship in sight
    float SightFloor(const Vector3& ship, const Vector3& camera) const;  // the height that sees over what is left
    Vector3 offset_{0.0f};
    float lift_ = 0.0f;
    float boom_ = 1.0f;
    float pitch_ = 0.0f;   // degrees down of the rig, before any rise
};

}  // namespace gw
