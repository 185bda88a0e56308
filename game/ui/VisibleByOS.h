#pragma once
// VisibleByOS: shows the group of objects meant for the system the game runs on and hides
// the others (store badges, platform hints).
#include <vector>

#include "engine/scene/Component.h"

namespace gw {

class GameObject;

class VisibleByOS : public Component {
public:
    enum class System { IOS, Android, Other };
    // This desktop build is neither of the phone systems: it shows group_other.
    static constexpr System kThisSystem = System::Other;

    std::vector<Ref<GameObject>> group_ios;
    std::vector<Ref<GameObject>> group_android;
    std::vector<Ref<GameObject>> group_other;

    void OnEnable() override;
};

}  // namespace gw
