#pragma once
// RenderRegistry: the live renderers, cameras, lights, particle systems and sprites of
// the run, which the window backend walks every frame. A component enters its list when
// it is enabled and leaves it when disabled (so a destroyed one is always gone: its
// OnDisable runs first). The lists live in the run's context, so each test starts empty.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/RunContext.h"

namespace gw {

class MeshRenderer;
class Camera;
class Light;
class ParticleSystem;
class SpriteRenderer;

template <typename T>
struct LiveList {
    std::vector<T*> items;   // never holds a disabled component
    uint64_t version = 0;    // grows on every change, for caches built from the list

    // Short lists whose order means something (cameras, lights): in order of enabling.
    void Add(T* p) {
        if (std::find(items.begin(), items.end(), p) == items.end()) items.push_back(p);
        ++version;
    }
    void Remove(T* p) {
        auto it = std::find(items.begin(), items.end(), p);
        if (it != items.end()) items.erase(it);
        ++version;
    }
    // Long lists that churn (renderers, particle systems, sprites of every shot and splash):
    // the element keeps its slot, a removal moves the last element into it. O(1) both ways,
    // where a search and an erase from the middle cost the whole list each time.
    void Add(T* p, int& slot) {
        if (slot < 0) {
            slot = static_cast<int>(items.size());
            items.push_back(p);
        }
        ++version;
    }
    void Remove(T* p, int& slot) {
        if (slot >= 0 && static_cast<size_t>(slot) < items.size() && items[static_cast<size_t>(slot)] == p) {
            T* last = items.back();
            items[static_cast<size_t>(slot)] = last;
            last->registrySlot_ = slot;
            items.pop_back();
        }
        slot = -1;
        ++version;
    }
};

struct RenderRegistry {
    LiveList<MeshRenderer> renderers;       // any order
    LiveList<Camera> cameras;               // in order of enabling
    LiveList<Light> lights;                 // in order of enabling
    LiveList<ParticleSystem> particles;     // any order
    LiveList<SpriteRenderer> sprites;       // any order
    uint64_t staticVersion = 0;    // grows when the set of static renderers changes

    static RenderRegistry& Get() { return RunState<RenderRegistry>(); }   // the run's lists
};

}  // namespace gw
