#pragma once
// Meshes of the floating loot: a crate for cargo, a coin chest for gold, a ring buoy for a
// repair, and the light pillar that makes loot visible from afar.
#include <memory>

#include "engine/render/Mesh.h"

namespace gw::PickupArt {
std::shared_ptr<Mesh> Crate();        // a wooden crate, about 1.6 units wide
std::shared_ptr<Mesh> GoldChest();    // a small chest brimming with coins
std::shared_ptr<Mesh> RepairBuoy();   // a red and white ring buoy
std::shared_ptr<Mesh> LightPillar();  // a tall, thin, unlit beam (draw with a transparent material)
}  // namespace gw::PickupArt
