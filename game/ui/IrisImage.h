#pragma once
// IrisImage: a colour that covers its rectangle except for a round hole in the middle, for
// the iris transition: `open` 1 leaves the whole rectangle visible through the hole, 0
// covers it entirely.
#include "engine/ui/Graphic.h"

namespace gw {

class IrisImage : public Graphic {
public:
    float open = 1.0f;     // hole radius as a share of half the rectangle's diagonal, 0..1
    int segments = 72;     // of the hole's rim

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float canvasScale) override;
    bool ContentChanged() override;

private:
    float lastOpen_ = -1.0f;
};

}  // namespace gw
