#pragma once
// ShipInfo: a data asset describing one ship model (one per hull level).
#include <string>

#include "engine/core/Math.h"

namespace gw {

class Template;

class ShipInfo {
public:
    std::string id;
    const Template* mesh = nullptr;        // the model: hull, cannon groups, sails; may be null
    Vector2 netOffset{3.0f, 6.0f};         // where the fishing net hangs relative to the ship
};

}  // namespace gw
