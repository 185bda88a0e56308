#pragma once
// TreasureChest: the chest at a rock zone's spawn place. Its lid stands open while the
// zone's treasure counts as taken, and is shut when the treasure is there to find.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gw {

class RocksZone;

class TreasureChest : public Component {
public:
    Ref<GameObject> lid;             // hinged at the back
    float openAngle = -110.0f;       // degrees about x

    void OnEnable() override;
    void OnDisable() override;
    void Refresh(bool animate);      // match the lid to the zone's memory

private:
    Ref<RocksZone> zone_;
    EventToken token_ = 0;
    bool open_ = false;
};

}  // namespace gw
