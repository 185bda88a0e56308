/*
 * Moves one parking camera between the sea view and the views of an island, using a single slide
 * routine. The public operations stop the running slide, work out a target pose and size, and hand
 * them to StartSlide; Slide then blends from wherever the camera is. SetParkingCam must come
 * first, because it stores the island, the parking point and the sea camera's object that the
 * other operations read. HideParkingCam hands the view back to the sea camera in a callback when
 * its slide ends.
 */
#include "game/islands/CameraParkingShip.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ParkIslandMenu.h"

namespace gw {
namespace {
// The component-wise blend of two rotations, normalised; taken along the shorter way
// round, so a blend never passes through a zero quaternion.
Quaternion Blend(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same rotation, so flipping the sign changes the path
    // and not the goal.
    if (glm::dot(a, b) < 0.0f) b = -b;
    Quaternion q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    float len = glm::length(q);
    return len > 1e-6f ? q / len : b;
}
}  // namespace

float CameraParkingShip::ViewSize(const Camera& c) { return c.orthographic ? c.orthographicSize : c.fieldOfView; }

void CameraParkingShip::SetViewSize(Camera& c, float size) {
    if (c.orthographic) c.orthographicSize = size;
    else c.fieldOfView = size;
}

void CameraParkingShip::Awake() {
    // Sizes are taken before any slide changes the parking camera. Slides to and from the sea use
    // these stored values, not the sea camera's size at that moment.
    if (Camera* c = seaCamera.get()) seaSize = ViewSize(*c);
    if (Camera* c = parkingCamera.get()) parkingSize = ViewSize(*c);
}

bool CameraParkingShip::isParked() const { return gameObject().activeSelf(); }

void CameraParkingShip::StartSlide(Vector3 pos, Quaternion rot, float size, float duration, Action* start, Action* end,
                                   std::function<void()> after) {
    // A slide cut short here neither raises its end event nor runs its callback. Parking again
    // during a slide back to sea therefore cancels the handover to the sea camera.
    StopRoutine(slide_);
    slide_ = StartRoutine(Slide(pos, rot, size, duration, start, end, std::move(after)));
}

Routine CameraParkingShip::Slide(Vector3 pos, Quaternion rot, float size, float duration, Action* start, Action* end,
                                 std::function<void()> after) {
    if (start) start->Raise();
    Camera* cam = parkingCamera.get();
    // Without a parking camera the start event has been raised, but neither the callback nor the
    // end event follows.
    if (!cam) co_return;
    float t = 0.0f;
    const Vector3 p0 = cam->transform().position();
    const Quaternion r0 = cam->transform().rotation();
    const float s0 = ViewSize(*cam);
    // Avoids dividing by zero: with a duration of 0 the first frame that has any elapsed time
    // already puts t far beyond 1, so the camera jumps to the target.
    const float length = duration > 0.0f ? duration : 1e-6f;
    for (;;) {
        // The test comes after a pass with t above 1, where k is clamped to exactly 1, so the
        // slide ends on the target pose. At a quarter of the length per frame, t runs 0.25, 0.5,
        // 0.75, 1 and 1.25 before it stops.
        if (t > 1.0f) break;
        t += Time::unscaledDeltaTime() / length;
        const float k = Mathf::Clamp01(t);
        if (Camera* c = parkingCamera.get()) {
            c->transform().SetPositionAndRotation(Vec::Lerp(p0, pos, k), Blend(r0, rot, k));
            SetViewSize(*c, Mathf::Lerp(s0, size, k));
        }
        co_await Wait::Frame();
    }
    // The callback runs before the end event, so listeners find its changes already made.
    if (after) after();
    if (end) end->Raise();
}

void CameraParkingShip::SetParkingCam(ParkIslandMenu* menu) {
    StopRoutine(slide_);
    IslandCapturable* isl = menu ? menu->GetIsland() : nullptr;
    Camera* cam = parkingCamera.get();
    Camera* sea = seaCamera.get();
    if (!isl || !cam) return;
    island = isl;
    parkingTransform = isl->parkingCam.get();
    GameObject* point = parkingTransform.get();
    // An island without a camera point is viewed from its own position with no rotation.
    const Vector3 at = point ? point->transform().position() : isl->transform().position();
    transform().SetPosition(Vector3(at.x, 0.0f, at.z));
    const Quaternion rot = point ? point->transform().rotation() : Quat::Identity();
    if (sea) {
        // Keeps the object while it is switched off, since its pose is the start of this slide and
        // the goal of the slide back.
        seaTransform = &sea->gameObject();
        sea->gameObject().SetActive(false);
    }
    // The slide routine runs on this object, so it is switched on before StartSlide.
    gameObject().SetActive(true);
    if (instantCameraMove) {
        // The request serves one parking. The jump raises no fade-in events, so nothing should
        // wait for onFadeinEnd after it.
        instantCameraMove = false;
        cam->transform().SetPositionAndRotation(at, rot);
        SetViewSize(*cam, parkingSize);
        return;
    }
    // Starts from the sea camera's pose and size, so the switch between the two cameras is not
    // visible.
    if (GameObject* s = seaTransform.get()) cam->transform().SetPositionAndRotation(s->transform().position(), s->transform().rotation());
    SetViewSize(*cam, seaSize);
    StartSlide(at, rot, parkingSize, fadeInTime, &onFadeinStart, &onFadeinEnd);
}

void CameraParkingShip::SlideToDefault() {
    StopRoutine(slide_);
    GameObject* point = parkingTransform.get();
    if (!point) return;
    StartSlide(point->transform().position(), point->transform().rotation(), parkingSize, fadeInTime,
               &onInnerTransitionStart, &onInnerTransitionEnd);
}

void CameraParkingShip::SlideToCamera(Camera* target) {
    StopRoutine(slide_);
    if (!target) return;
    // The target's size is applied in the parking camera's own projection, so both cameras need to
    // be of the same kind for the number to mean the same.
    StartSlide(target->transform().position(), target->transform().rotation(), ViewSize(*target), fadeInTime,
               &onInnerTransitionStart, &onInnerTransitionEnd);
}

// With no parked island, or no such camera on it, the null target just stops the running slide.
void CameraParkingShip::SlideToCharacter() { SlideToCamera(island ? island->characterCamera.get() : nullptr); }
void CameraParkingShip::SlideToFlag() { SlideToCamera(island ? island->flagCamera.get() : nullptr); }
void CameraParkingShip::SlideToTrader() { SlideToCamera(island ? island->traderCamera.get() : nullptr); }

void CameraParkingShip::HideParkingCam() {
    StopRoutine(slide_);
    Camera* cam = parkingCamera.get();
    if (!cam || !isParked()) return;
    if (GameObject* point = parkingTransform.get()) {
        // Leaving starts from the island's default view, whichever inner view or half-finished
        // slide the camera was in.
        cam->transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
        SetViewSize(*cam, parkingSize);
    }
    GameObject* sea = seaTransform.get();
    const Vector3 pos = sea ? sea->transform().position() : cam->transform().position();
    const Quaternion rot = sea ? sea->transform().rotation() : cam->transform().rotation();
    // The callback holds a reference it can test, because this component may be gone by the time
    // it runs.
    Ref<CameraParkingShip> self(this);
    StartSlide(pos, rot, seaSize, fadeOutTime, &onFadeoutStart, nullptr, [self] {
        if (!self) return;
        // The sea camera comes on before this object goes off, so a view remains throughout. The
        // event is raised last, when listeners find isParked already false.
        if (GameObject* s = self->seaTransform.get()) s->SetActive(true);
        self->gameObject().SetActive(false);
        self->onFadeoutEnd.Raise();
    });
}

}  // namespace gw
