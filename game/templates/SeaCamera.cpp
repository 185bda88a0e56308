/*
 * Creates the scene's main camera from a named rig, places it behind the target's heading and adds
 * the components that then move it. The starting pose uses the same offset as the follow
 * component, so the view begins where following would put it.
 */
#include "game/templates/SeaCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/art/SeaArt.h"
#include "engine/physics/Layers.h"
#include "game/ship/CameraFollow3D.h"
#include "game/ship/CameraFraming.h"
#include "game/templates/Tunables.h"

namespace gw::SeaCamera {

GameObject* Make(GameObject* target, const std::string& rigName) {
    const CameraRig& rig = Tunables::Camera(rigName);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // Only the yaw is taken, so a pitching or rolling ship does not tilt the view. Without a
    // target the camera uses heading 0 and the world origin.
    float heading = target ? Vec::Yaw(target->transform().forward()) : 0.0f;
    Vector3 at = target ? target->transform().position() : Vector3(0.0f);
    // The offset turns with the heading but not with the tilt, which affects only where the camera
    // looks.
    cam->transform().SetPositionAndRotation(at + Quat::Euler(0.0f, heading, 0.0f) * rig.offset,
                                            Quat::Euler(rig.tilt, heading, 0.0f));
    cam->AddComponent<Camera>([&](Camera& c) {
        c.fieldOfView = rig.fieldOfView;
        c.farClipPlane = rig.farClip;
        c.backgroundColor = SeaArt::SkyColor();
    });
    cam->AddComponent<CameraFollow3D>([&](CameraFollow3D& f) {
        f.target = target;
        f.offset = rig.offset;
        f.rotation_speed = rig.followSpeed;
    });
    // After the follow: pulls back with the hull level and keeps above islands, towers and rocks.
    cam->AddComponent<CameraFraming>([&](CameraFraming& c) {
        c.offsetLow = rig.offset;
        c.offsetHigh = rig.offsetTop;
        c.offsetSpeed = rig.pullSpeed;
        c.clearance = rig.clearance;
        c.obstacleMask = Layers::Mask(Layers::Islands) | Layers::Mask(Layers::Ships) | Layers::Mask(Layers::Monsters);
        c.sightMask = Layers::Mask(Layers::Islands);   // rocks by their spires; islands stand beach-high here
    });
    return cam;
}

}  // namespace gw::SeaCamera
