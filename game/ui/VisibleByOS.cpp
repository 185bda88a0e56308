/*
 * Switches all three groups off and then one back on each time the component is enabled, so an
 * object listed in two groups still ends up shown if the chosen one holds it.
 */
#include "game/ui/VisibleByOS.h"

#include "engine/scene/GameObject.h"

namespace gw {
namespace {
void SetAll(const std::vector<Ref<GameObject>>& group, bool on) {
    for (const auto& o : group)
        if (GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

void VisibleByOS::OnEnable() {
    SetAll(group_ios, false);
    SetAll(group_android, false);
    SetAll(group_other, false);
    switch (kThisSystem) {
        case System::IOS: SetAll(group_ios, true); break;
        case System::Android: SetAll(group_android, true); break;
        case System::Other: SetAll(group_other, true); break;
    }
}

}  // namespace gw
