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
    std::vector<T*> items;   // in order of enabling; never holds a disabled component
    uint64_t version = 0;    // grows on every change, for caches built from the list
    void Add(T* p) {
        if (std::find(items.begin(), items.end(), p) == items.end()) items.push_back(p);
        ++version;
    }
    void Remove(T* p) {
        auto it = std::find(items.begin(), items.end(), p);
        if (it != items.end()) items.erase(it);
        ++version;
    }
};

struct RenderRegistry {
    LiveList<MeshRenderer> renderers;
    LiveList<Camera> cameras;
    LiveList<Light> lights;
    LiveList<ParticleSystem> particles;
    LiveList<SpriteRenderer> sprites;
    uint64_t staticVersion = 0;    // grows when the set of static renderers changes

    static RenderRegistry& Get() { return RunState<RenderRegistry>(); }   // the run's lists
};

}  // namespace gw
