/*
 * Builds a run in order, with seed and store in place before the engine, and steps it by whole
 * frames on the virtual clock.
 */
#include "support/TestWorld.h"

#include "engine/storage/Storage.h"

namespace gw {

TestWorld::TestWorld(uint64_t seed) {
    run_ = std::make_unique<RunContext>();
    Log::SetEcho(false);
    Log::StartCapture();
    Random::InitState(seed);
    store_ = std::make_unique<MemoryStore>();
    Storage::SetBorrowed(store_.get());
    engine_ = std::make_unique<Engine>(clock_);
}

TestWorld::~TestWorld() {
    engine_.reset();
    run_.reset();
    Log::StopCapture();
}

void TestWorld::Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_.Advance(frame_);
        engine_->Frame();
    }
}

void TestWorld::AdvanceSeconds(double seconds) {
    // Rounds to the nearest frame: 0.35 s gives 21 frames, and 0 still runs one.
    int frames = static_cast<int>(seconds / frame_ + 0.5);
    Advance(frames < 1 ? 1 : frames);
}

}  // namespace gw
