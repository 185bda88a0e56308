#pragma once
// TestWorld: a headless run for one test: its own run context, a virtual clock, an
// in-memory store, a seeded random generator and captured log lines.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"

namespace gw {

class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1234);
    ~TestWorld();

    void Advance(int frames = 1);                 // run whole frames of 1/60 s
    void AdvanceSeconds(double seconds);          // run frames until that much real time passed
    void SetFrameTime(double seconds) { frame_ = seconds; }
    Scene& scene() { return SceneManager::GetActiveScene(); }
    MemoryStore& store() { return *store_; }
    VirtualClock& clock() { return clock_; }
    Engine& engine() { return *engine_; }
    bool LoadScene(const std::string& name) { return SceneManager::LoadNow(name); }

private:
    std::unique_ptr<RunContext> run_;
    VirtualClock clock_;
    std::unique_ptr<MemoryStore> store_;
    std::unique_ptr<Engine> engine_;
    double frame_ = 1.0 / 60.0;
};

}  // namespace gw
