#pragma once
// CameraParkingShip: the view while parked. Parking hides the sea camera and slides the
// parking camera from the sea camera's pose to the island's parking view; inside the
// parked island it slides between the default, character, flag and trader views; leaving
// slides back to the sea camera, which takes over at the end. Slides run on real time,
// so they play while the game is paused; every operation cuts short a slide still running.
//
// "Size" is the camera's view size: the orthographic size of an orthographic camera, the
// vertical field of view of a perspective one.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Camera;
class IslandCapturable;
class ParkIslandMenu;

class CameraParkingShip : public Component {
public:
    // --- editor fields ---
    Ref<Camera> seaCamera;                  // follows the ship at sea
    Ref<Camera> parkingCamera;              // used while parked
    float fadeInTime = 1.0f;                // seconds of the slides into and inside the parked view
    float fadeOutTime = 1.0f;               // seconds of the slide back to sea
    Action onFadeinStart, onFadeinEnd;
    Action onFadeoutStart, onFadeoutEnd;
    Action onInnerTransitionStart, onInnerTransitionEnd;

    // --- state ---
    Ref<GameObject> seaTransform;           // the sea camera's object, taken when parking
    Ref<GameObject> parkingTransform;       // the island's parking camera point
    float seaSize = 28.0f;                  // replaced when created by the sea camera's size
    float parkingSize = 10.0f;              // replaced when created by the parking camera's size
    Ref<IslandCapturable> island;           // the parked island
    bool instantCameraMove = false;         // the next parking jumps instead of sliding

    void Awake() override;

    void SetParkingCam(ParkIslandMenu* menu);   // park at the menu's current island
    void SlideToDefault();
    void SlideToCharacter();
    void SlideToFlag();
    void SlideToTrader();
    void HideParkingCam();                      // back to sea
    void SetInstantCameraMoveTrigger() { instantCameraMove = true; }
    bool isSliding() const { return IsRoutineRunning(slide_); }
    bool isParked() const;                      // the controller's object is shown

    static float ViewSize(const Camera& c);
    static void SetViewSize(Camera& c, float size);

private:
    void SlideToCamera(Camera* target);
    void StartSlide(Vector3 pos, Quaternion rot, float size, float duration, Action* start, Action* end,
                    std::function<void()> after = {});
    Routine Slide(Vector3 pos, Quaternion rot, float size, float duration, Action* start, Action* end,
                  std::function<void()> after);
    RoutineHandle slide_{};
};

}  // namespace gw
