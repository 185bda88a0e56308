#pragma once
// Music: the game's music as scores of notes for a handful of synthesised voices, and the
// renderer that turns a score into samples (22 050 Hz mono, the rate of every clip).
//
// The calm sailing theme is a set of sections in one key and tempo: a short lead-in, an
// intro and five sections that each start on a chord of the home key and end on its
// dominant, so any section may follow any other. Sections start and end in silence (a
// few milliseconds of fade), so a join never clicks. The battle theme is one loop
// rendered into a ring: notes that ring past its end sound at its start, and it joins
// itself seamlessly.
//
// A renderer works note by note, so a section can be made over several frames instead of
// in one long step while a scene is built.
#include <cstdint>
#include <string>
#include <vector>

namespace gw::Music {

inline constexpr int kRate = 22050;   // samples per second

enum class Voice : uint8_t {
    Pad,      // soft sustained chord tone: detuned sines with a slow swell
    Pluck,    // harp-like plucked string (Karplus-Strong)
    Flute,    // breathy lead with a gentle vibrato
    Bass,     // round low tone with a soft decay
    Bell,     // glassy inharmonic chime
    Shaker,   // a brush of high noise
    Kick,     // falling sine thump
    Snare,    // bright noise with a tone
    Hat,      // short ticking noise
    Tom,      // tuned thump for fills
    Brass,    // bright saw-like stab through a closing filter
    Lead,     // hollow square-like lead for the battle tune
    Strings,  // low sustained ensemble under the battle
};

struct Note {
    Voice voice;
    float beat;    // start, in beats from the start of the score
    float beats;   // length, in beats
    int midi;      // pitch (ignored by the drums)
    float gain;    // 0..1 before the score's master gain
};

struct Score {
    std::string name;
    float bpm = 84.0f;
    float beats = 32.0f;        // the score's length
    bool ring = false;          // a loop: tails wrap to the start; else a section with faded ends
    float master = 1.0f;        // the gain of the whole
    std::vector<Note> notes;    // in any order
    float seconds() const { return beats * 60.0f / bpm; }
    size_t frames() const;      // samples of the rendered score
};

std::vector<Score> CalmSections();   // lead-in, intro, then the sections "calm_a" ... "calm_e"
Score BattleTheme();                 // the battle loop, 16 bars at 132 beats a minute

// Renders a score a note at a time into its buffer.
class Renderer {
public:
    explicit Renderer(const Score& score);
    bool Step(int maxNotes);                 // render up to maxNotes more notes; true when the score is done
    bool done() const { return done_; }
    std::vector<float> Take();               // the finished samples (finishes the score first)
    size_t notesLeft() const { return score_.notes.size() - next_; }

private:
    void Finish();
    Score score_;
    std::vector<float> buffer_;
    size_t next_ = 0;
    bool done_ = false;
};

std::vector<float> Render(const Score& score);   // the whole score at once

}  // namespace gw::Music
