/*
 * A clip made from a score holds a renderer and joins the run's queue; Pump steps the queued clips
 * until each has its samples, and the renderer is then dropped. Having samples is what makes a
 * clip ready, so a clip goes from renderer to samples once and never back.
 */
#include "game/environment/MusicClip.h"

#include <chrono>
#include <cmath>
#include <deque>

#include "engine/audio/AudioOutput.h"
#include "engine/core/RunContext.h"
#include "engine/core/Time.h"

namespace gw {
namespace {
struct MusicQueue {
    // Weak, so the queue keeps no clip alive; one that nobody holds any more is dropped unmade.
    std::deque<std::weak_ptr<MusicClip>> waiting;   // oldest first
    int64_t pumpedFrame = -1;
};
}  // namespace

std::shared_ptr<MusicClip> MusicClip::FromScore(const Music::Score& score) {
    auto c = std::make_shared<MusicClip>(score.name, static_cast<float>(score.frames()) / static_cast<float>(Music::kRate));
    c->renderer_ = std::make_unique<Music::Renderer>(score);
    RunState<MusicQueue>().waiting.push_back(c);
    return c;
}

std::shared_ptr<MusicClip> MusicClip::FromClip(std::shared_ptr<AudioClip> clip) {
    auto c = std::make_shared<MusicClip>(clip ? clip->name() : std::string(), clip ? clip->length() : 0.0f);
    c->clip_ = std::move(clip);
    return c;
}

void MusicClip::Silent() {
    // The length to a thousandth of a second is all a silent output uses.
    std::vector<float> quiet(static_cast<size_t>(std::ceil(length_ * 1000.0f)), 0.0f);
    // At 1000 samples a second, 90 seconds of silence take 90,000 samples.
    clip_ = AudioClip::FromSamples(name_, std::move(quiet), 1, 1000);
    renderer_.reset();
}

bool MusicClip::Step(int notes) {
    if (clip_) return true;
    if (!renderer_) return false;
    if (!Audio::Output().hasDevice()) {
        Silent();
        return true;
    }
    if (renderer_->Step(notes)) {
        clip_ = AudioClip::FromSamples(name_, renderer_->Take(), 1, Music::kRate);
        renderer_.reset();
    }
    return clip_ != nullptr;
}

void MusicClip::Finish() {
    // The renderer check ends the loop for a clip made from a null AudioClip, where Step returns
    // false for ever.
    while (!Step(1 << 20) && renderer_) {
    }
}

void MusicClip::Pump(double budgetMs) {
    auto& q = RunState<MusicQueue>().waiting;
    auto start = std::chrono::steady_clock::now();
    auto spent = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
    while (!q.empty()) {
        std::shared_ptr<MusicClip> c = q.front().lock();
        if (!c || c->ready()) {
            q.pop_front();
            continue;
        }
        // Time is checked after a step, so even a zero budget makes some progress. On return the
        // unfinished clip stays at the front and goes on at the next call.
        while (!c->Step(1))
            if (spent() >= budgetMs) return;
        q.pop_front();
        if (spent() >= budgetMs) return;
    }
}

void MusicClip::PumpOncePerFrame() {
    MusicQueue& q = RunState<MusicQueue>();
    // Several players may call this in one frame; the first call does the work, so they share one
    // budget.
    if (q.pumpedFrame == Time::frameCount()) return;
    q.pumpedFrame = Time::frameCount();
    Pump(kFrameBudgetMs);
}

size_t MusicClip::pending() {
    size_t n = 0;
    for (auto& w : RunState<MusicQueue>().waiting)
        if (auto c = w.lock(); c && !c->ready()) ++n;
    return n;
}

}  // namespace gw
