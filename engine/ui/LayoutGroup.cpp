#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gw {

bool LayoutGroup::Arrange() {
    const bool vertical = direction == Direction::Vertical;
    const int along = vertical ? 1 : 0, across = vertical ? 0 : 1;
    const float padStart = vertical ? padding.w : padding.x;                       // top or left
    const float padEnd = vertical ? padding.y : padding.z;                         // bottom or right
    const float padLo = vertical ? padding.x : padding.y, padHi = vertical ? padding.z : padding.w;  // across the axis
    float cursor = padStart;
    int placed = 0;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        if (placed++ > 0) cursor += spacing;
        // Along the axis: hang from the top (or start at the left) at the cursor.
        float edge = vertical ? 1.0f : 0.0f;
        float size = rt->sizeDelta[along];
        rt->anchorMin[along] = rt->anchorMax[along] = edge;
        rt->anchoredPosition[along] = vertical ? -cursor - (1.0f - rt->pivot[along]) * size : cursor + rt->pivot[along] * size;
        cursor += size;
        // Across the axis: stretched between the paddings, or kept at the low edge.
        if (expandCrossAxis) {
            rt->anchorMin[across] = 0.0f;
            rt->anchorMax[across] = 1.0f;
            rt->sizeDelta[across] = -(padLo + padHi);
            rt->anchoredPosition[across] = padLo - rt->pivot[across] * (padLo + padHi);
        } else if (centreCrossAxis) {
            rt->anchorMin[across] = rt->anchorMax[across] = 0.5f;
            rt->anchoredPosition[across] = (padLo - padHi) * 0.5f + (rt->pivot[across] - 0.5f) * rt->sizeDelta[across];
        } else {
            float crossEdge = vertical ? 0.0f : 1.0f;   // columns from the left, rows from the top
            rt->anchorMin[across] = rt->anchorMax[across] = crossEdge;
            float s = rt->sizeDelta[across];
            rt->anchoredPosition[across] = vertical ? padLo + rt->pivot[across] * s : -padHi - (1.0f - rt->pivot[across]) * s;
        }
    }
    cursor += padEnd;
    if (!fitContent) return false;
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return false;
    float before = own->sizeDelta[along];
    own->SetSizeWithCurrentAnchors(vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, cursor);
    return own->sizeDelta[along] != before;
}

}  // namespace gw
