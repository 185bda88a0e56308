#pragma once
// RocksZone: a cluster of rocks laid out from one of a choice of layouts. Its spawn
// places hold treasure and, in the farther zones, a guardian; the zone remembers for an
// hour (wall clock, across restarts) that its treasure was taken and that its guardian
// was killed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/PlayerDataValueTime.h"

namespace gw {

class Template;

class RocksZone : public Component {
public:
    int32_t zoneIndex = 0;                           // picks the layout and names the stored keys
    std::vector<const Template*> zoneLayouts;        // rocks and spawn places
    int32_t zoneRefreshTime = 3600;                  // seconds a fact holds

    bool IsVisited();                                // treasure taken less than zoneRefreshTime ago
    void SetIsVisited(bool visited);
    bool IsMonsterKilled();                          // guardian killed less than zoneRefreshTime ago
    void SetIsMonsterKilled(bool killed);
    int32_t GetZoneIndex() const { return zoneIndex; }
    GameObject* layout() const { return layout_.get(); }   // the layout made, may be null

    void Awake() override;

private:
    std::unique_ptr<PlayerDataValueTime> visited_;    // "rocks_lvt{i}": the moment until which it holds
    std::unique_ptr<PlayerDataValueTime> killed_;     // "rocks_mnstr{i}"
    Ref<GameObject> layout_;
};

}  // namespace gw
