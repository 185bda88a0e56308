/*
 * Turns a branch of scene objects into batched triangles for one screen layer, and finds which
 * object lies under a point. UpdateLayout sizes the canvas rectangle, then Walk descends the tree,
 * laying out rectangles and filling entries_ with graphics plus the alpha, raycast and clip state
 * gathered on the way. BuildDrawList runs that pass, compares the result with lastOrder_ and
 * regroups the triangles into list_ when something differs. Raycast reads the same entries_, so it
 * depends on a preceding UpdateLayout. Enabled canvases register themselves per scene, which is
 * how SceneCanvases finds them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace gw {
namespace {
// The scene's enabled canvases, walked by the event system to find what a pointer hits.
struct CanvasRegistry : SceneSystem {
    std::vector<Ref<Canvas>> list;
};
// Stands in for "no clip" as an ordinary value, so unclipped graphics compare equal to each other
// and can share a draw command.
constexpr Vector4 kNoClip{0.0f, 0.0f, 1e9f, 1e9f};
}  // namespace

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { scene().System<CanvasRegistry>().list.push_back(this); }

void Canvas::OnDisable() {
    auto& l = scene().System<CanvasRegistry>().list;
    // Also sweeps out references that have gone null, not just this canvas.
    l.erase(std::remove_if(l.begin(), l.end(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; }), l.end());
}

std::vector<Canvas*> Canvas::SceneCanvases(Scene& scene) {
    std::vector<Canvas*> out;
    if (auto* reg = scene.FindSystem<CanvasRegistry>())
        for (auto& c : reg->list)
            if (c) out.push_back(c.get());
    return out;
}

// Adds the component on demand, so a caller may use it before Awake has run.
RectTransform& Canvas::rectTransform() const {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject().GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Keeps climbing after a match, so the last enabled canvas found, the highest, wins. Disabled
    // ones are passed over.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    // Recurses one level at most, since rootCanvas() returns a canvas with no enabled canvas above
    // it.
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(1e-4f, constantScaleFactor);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving evenly. With a 1280x720 reference, a
    // 1280x1440 screen gives lw = 0 and lh = 1, so match 0.5 yields 2^0.5, about 1.41; a 1920x1080
    // screen gives 1.5 for any match.
    float lw = std::log2(w / rw), lh = std::log2(h / rh);
    return std::exp2(lw + (lh - lw) * m);
}

void Canvas::LayoutRoot() {
    RectTransform& rt = rectTransform();
    float s = scaleFactor();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt.pivot = {0.5f, 0.5f};
    rt.anchorMin = rt.anchorMax = {0.0f, 0.0f};
    rt.anchoredPosition = {w * 0.5f, h * 0.5f};
    // The rectangle is sized in canvas units and the transform's scale brings it back to pixels:
    // at 1920x1080 and scale 1.5 it is 1280x720 units.
    rt.LayoutAsRoot({w / s, h / s});
    Transform& t = transform();
    Vector3 pos{w * 0.5f, h * 0.5f, 0.0f}, scale{s, s, 1.0f};
    if (t.localPosition() != pos) t.SetLocalPosition(pos);
    if (t.localScale() != scale) t.SetLocalScale(scale);
}

void Canvas::UpdateLayout() {
    // Cleared before the active check, so an inactive canvas ends up with nothing to draw or hit.
    entries_.clear();
    if (!gameObject().activeInHierarchy()) return;
    RectTransform& rt = rectTransform();
    if (isRootCanvas()) LayoutRoot();
    else rt.EnsureLayout();
    Walk(transform(), &rt, Ctx{}, true);
}

// Visits parents before children, which makes entries_ come out in drawing order. ctx is passed by
// value, so what a group or mask changes here reaches this object and its descendants but not its
// siblings.
void Canvas::Walk(Transform& t, RectTransform* parentRt, Ctx ctx, bool top) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    RectTransform* rt = nullptr;
    size_t firstEntry = entries_.size();
    bool hasMask = false, nested = false;
    LayoutGroup* group = nullptr;
    for (const auto& up : go.components()) {
        Component* c = up.get();
        switch (c->uiRole()) {
            case Component::UiRole::RectTransform: rt = static_cast<RectTransform*>(c); break;
            case Component::UiRole::Graphic:
                // The state fields are placeholders: a CanvasGroup or mask may come later in the
                // component list, so they are filled in after the loop.
                if (c->isActiveAndEnabled()) entries_.push_back({static_cast<Graphic*>(c), 0, false, false, {}});
                break;
            case Component::UiRole::CanvasGroup:
                if (auto* cg = static_cast<CanvasGroup*>(c); cg->isActiveAndEnabled()) {
                    // Forgets the alpha and raycast state from above but keeps the clip. Under a
                    // parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
                    // parents.
                    if (cg->ignoreParentGroups) ctx.alpha = 1.0f, ctx.blocks = true;
                    ctx.alpha *= std::clamp(cg->alpha, 0.0f, 1.0f);
                    ctx.blocks = ctx.blocks && cg->blocksRaycasts;
                }
                break;
            case Component::UiRole::RectMask2D: hasMask = hasMask || c->isActiveAndEnabled(); break;
            case Component::UiRole::LayoutGroup:
                if (c->isActiveAndEnabled()) group = static_cast<LayoutGroup*>(c);
                break;
            // The top object carries the canvas being walked, so it must not count as nested, or
            // the walk would stop at once.
            case Component::UiRole::Canvas: nested = nested || (!top && c->isActiveAndEnabled()); break;
            case Component::UiRole::None: break;
        }
    }
    if (nested) {
        // A canvas inside this one lays out and draws its own branch.
        if (rt && parentRt) rt->LayoutIn(parentRt->cachedRect());
        // Drops graphics sitting on the nested canvas's own object; that canvas lists them in its
        // own walk.
        entries_.resize(firstEntry);
        return;
    }
    if (group) group->Arrange();   // before this element lays out: it may have grown to fit its children
    // The top rectangle was already laid out by UpdateLayout.
    if (!top && rt) {
        if (parentRt) rt->LayoutIn(parentRt->cachedRect());
        else rt->EnsureLayout();
    }
    // Runs after layout because it needs the final screen rectangle. The clip applies to graphics
    // on this same object too, and nested masks narrow it by intersection.
    if (hasMask && rt) {
        Rect r = rt->ScreenRect();
        ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
        ctx.clipped = true;
    }
    for (size_t i = firstEntry; i < entries_.size(); ++i) {
        entries_[i].alpha = ctx.alpha;
        entries_[i].blocks = ctx.blocks;
        entries_[i].clipped = ctx.clipped;
        entries_[i].clip = ctx.clip;
    }
    // An object without a RectTransform hands its parent's rectangle on, so its children still lay
    // out against the nearest one above.
    for (Transform* child : t.children()) Walk(*child, rt ? rt : parentRt, ctx, false);
}

const UiDrawList& Canvas::BuildDrawList() {
    UpdateLayout();
    float scale = scaleFactor();
    bool changed = entries_.size() != lastOrder_.size();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        Vector4 clip = e.clipped ? Vector4(e.clip.x, e.clip.y, e.clip.width, e.clip.height) : kNoClip;
        // The !changed test also guards the index: when the two sizes differ, changed is already
        // true and lastOrder_ is not read.
        if (!changed && (lastOrder_[i].first != e.graphic || lastOrder_[i].second != clip)) changed = true;
        // Must run for each entry even once a change is known, since Refresh brings the graphic's
        // triangles up to date for the rebuild below.
        if (e.graphic->Refresh(e.alpha, scale)) changed = true;
    }
    if (!changed) return list_;

    ++builds_;
    list_.Clear();
    lastOrder_.clear();
    // Each graphic joins the latest command of its texture, clip and kind as long as nothing
    // drawn after that command overlaps it on screen (so the picture is the same as drawing
    // in order), else starts a new one: a HUD that alternates panels, labels and icons then
    // costs a draw per texture rather than per change of texture.
    auto& runs = runs_;
    runs.clear();
    for (const Entry& e : entries_) {
        Vector4 clip = e.clipped ? Vector4(e.clip.x, e.clip.y, e.clip.width, e.clip.height) : kNoClip;
        // Recorded before empty graphics are skipped, so lastOrder_ stays aligned with entries_
        // index by index on the next frame.
        lastOrder_.emplace_back(e.graphic, clip);
        const auto& v = e.graphic->screenVertices();
        const auto& idx = e.graphic->screenIndices();
        if (v.empty() || idx.empty()) continue;
        const Texture* tex = e.graphic->mainTexture();
        bool alphaTex = e.graphic->alphaTexture();
        // Graphics index their own vertices from 0; base shifts those indices to where the
        // vertices land in the shared list.
        uint32_t base = static_cast<uint32_t>(list_.vertices.size());
        list_.vertices.insert(list_.vertices.end(), v.begin(), v.end());
        Vector2 lo = v.front().position, hi = lo;
        for (const UiVertex& p : v) lo = glm::min(lo, p.position), hi = glm::max(hi, p.position);
        Run* target = nullptr;
        constexpr size_t kLookBack = 24;   // commands looked back over; beyond, a new one
        // Searches from the newest command back. For a panel, a label with another texture, then a
        // second panel like the first: if the second panel is clear of the label it joins the
        // first command, otherwise the search stops at the label and a new command starts.
        for (size_t k = runs.size(); k-- > 0 && runs.size() - k <= kLookBack;) {
            Run& r = runs[k];
            if (r.texture == tex && r.alphaTexture == alphaTex && r.clip == clip) {
                target = &r;
                break;
            }
            // Compares whole-command bounds, which may report an overlap where there is a gap;
            // that costs an extra command but keeps the order right. Touching edges do not count.
            if (r.lo.x < hi.x && lo.x < r.hi.x && r.lo.y < hi.y && lo.y < r.hi.y) break;   // drawn over us
        }
        if (!target) {
            runs.push_back(Run{tex, alphaTex, clip, lo, hi, {}});
            target = &runs.back();
        }
        target->lo = glm::min(target->lo, lo);
        target->hi = glm::max(target->hi, hi);
        for (uint32_t i : idx) target->indices.push_back(base + i);
    }
    // Joins the per-command index lists into one buffer, each command keeping its start and count.
    for (const Run& r : runs) {
        uint32_t first = static_cast<uint32_t>(list_.indices.size());
        list_.indices.insert(list_.indices.end(), r.indices.begin(), r.indices.end());
        list_.commands.push_back({r.texture, first, static_cast<uint32_t>(r.indices.size()), r.clip, r.alphaTexture});
    }
    return list_;
}

void Canvas::OnBeforeRender() {
    BuildDrawList();
    // Submits the address of list_, a member that stays in place whether or not it was rebuilt
    // this frame.
    UiRenderQueue::Submit(sortingOrder, &list_);
}

GameObject* Canvas::Raycast(Vector2 p) const {
    // Walks backwards so that what was drawn last is tested first. Alpha plays no part: a fully
    // faded graphic is still hit unless its group stops blocking.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const Entry& e = *it;
        if (!e.graphic->raycastTarget || !e.blocks) continue;
        if (e.clipped && !e.clip.Contains(p)) continue;
        if (RectTransform::RectangleContainsScreenPoint(e.graphic->rectTransform(), p)) return &e.graphic->gameObject();
    }
    return nullptr;
}

}  // namespace gw
