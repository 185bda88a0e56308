#pragma once
// WorldBorder: the elliptic edge of the playable sea, drawn as a flat ring. Ship movement,
// spawned ships and loot are held inside it through CheckCoordinates.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class Mesh;

class WorldBorder : public Component {
public:
    Vector2 center{-75.0f, -50.0f};     // world (x, z)
    Vector2 size{1875.0f, 1650.0f};     // radii along world x and z
    float width = 5.0f;                 // the ring's width outwards
    float uvSize = 5.0f;                // texture repeats around the ring
    int32_t segmentsCount = 100;

    void Awake() override;              // becomes the instance
    void Start() override;              // builds the ring into the MeshRenderer on this object, if any
    void OnDestroy() override;

    static WorldBorder* instance();     // may be null: callers skip the check

    // True when the position is outside; corrected is then the point on the ellipse
    // toward the position, at height 0.
    bool CheckCoordinates(const Vector3& position, std::optional<Vector3>& corrected) const;

    // The ring mesh: 2n vertices and 6n indices for n segments.
    std::shared_ptr<Mesh> BuildMesh() const;
};

}  // namespace gw
