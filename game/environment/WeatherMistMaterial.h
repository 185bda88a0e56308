#pragma once
// WeatherMistMaterial: the mist layer over the sea. Zones (weather zones, monster zones)
// report a colour for this frame through SetWeatherMistColour; after every zone has had
// its Update, the layer eases its shown colour towards the reported one (or towards its
// own `color` when nobody reported) over a few seconds, and scrolls its texture with its
// position so the mist seems to stay put on the water while the layer follows the ship.
//
// The layer draws through the MeshRenderer on its object; it is hidden while the mist is
// fully transparent, so a clear sea costs no blending.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gw {

class MeshRenderer;

class WeatherMistMaterial : public Component {
public:
    static constexpr int kSlots = 4;             // report slots; the last report of a frame counts
    static constexpr float kEaseRate = 0.3f;     // share of the way to the target per second

    Color color{1.0f, 1.0f, 1.0f, 0.0f};         // the mist when no zone reports (none by default)
    Vector2 positionScale{0.0f};                 // texture units per world unit of the layer's x and z
    Vector2 speed{0.0f};                         // texture units per second of drift
    Color curColour{1.0f, 1.0f, 1.0f, 0.0f};     // the colour shown now
    Ref<GameObject> follow;                      // the layer keeps its x and z on this object; may be null

    // A zone's report for this frame: the mist should be this colour. Slots outside
    // 0..kSlots-1 are ignored.
    void SetWeatherMistColour(int slot, const Color& colour);
    static WeatherMistMaterial* main();          // the scene's mist layer while it is enabled; may be null
    bool reportedThisFrame() const { return used_; }
    const Color& reportedColour() const { return zoneColour_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Ref<MeshRenderer> renderer_;
    Color zoneColour_{1.0f, 1.0f, 1.0f, 0.0f};
    bool used_ = false;                          // a zone reported since the last LateUpdate
};

}  // namespace gw
