#pragma once
// SeaCamera: the camera that follows the player's ship at sea, set up from a camera rig of
// data/cameras.json. Every sea scene makes its camera here.
#include <string>

namespace gw {

class GameObject;

namespace SeaCamera {
// The "Main Camera" behind the target, its heading on the target's; rig names a camera rig.
GameObject* Make(GameObject* target, const std::string& rig = "sea");
}  // namespace SeaCamera

}  // namespace gw
