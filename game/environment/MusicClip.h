#pragma once
// MusicClip: a piece of music that is made when it is needed rather than while a scene is
// built. It knows its name and length at once; its samples are synthesised a few notes at
// a time by Pump (called once a frame by the music players, a small time budget each), in
// the order the clips were made, so the lead-in is ready first and the rest follows while
// it plays. A clip made from a finished AudioClip is ready at once.
//
// With no sound device (headless runs, CI) nothing is heard, so nothing is synthesised: a
// clip is then ready at once as a silent clip of the same length, and the players keep
// their timing.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/art/Music.h"

namespace gw {

class MusicClip {
public:
    static std::shared_ptr<MusicClip> FromScore(const Music::Score& score);   // queued for Pump
    static std::shared_ptr<MusicClip> FromClip(std::shared_ptr<AudioClip> clip);

    const std::string& name() const { return name_; }
    float length() const { return length_; }                 // seconds
    bool ready() const { return clip_ != nullptr; }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }   // null until ready
    bool Step(int notes);                                    // synthesise a few more notes; true when ready
    void Finish();                                           // the rest at once

    static void Pump(double budgetMs);                       // work through the run's queue for about budgetMs
    static void PumpOncePerFrame();                          // Pump with the frame budget, at most once a frame
    static constexpr double kFrameBudgetMs = 1.0;
    static size_t pending();                                 // clips of the run still waiting to be made

    explicit MusicClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

private:
    void Silent();
    std::string name_;
    float length_ = 0.0f;
    std::unique_ptr<Music::Renderer> renderer_;
    std::shared_ptr<AudioClip> clip_;
};

}  // namespace gw
