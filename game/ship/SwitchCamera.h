#pragma once
// SwitchCamera: a scene-work switch between two cameras: key 2 shows the second camera
// without the interface, key 1 goes back. Only in runs that allow the debug tools.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace gw {

class Camera;
class GameObject;

class SwitchCamera : public Component {
public:
    Ref<Camera> camera1, camera2;   // may be null
    Ref<GameObject> MyCanvas;       // the interface, may be null

    void Start() override;
    void Update() override;

private:
    void Use(bool first);
};

}  // namespace gw
