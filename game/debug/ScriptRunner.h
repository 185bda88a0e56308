#pragma once
// ScriptRunner: scripted play, one JSON command per line, driven through the same input
// paths a player uses (the stick, buttons, keys), at 60 frames per simulated second.
//
//   {"wait": 5}                         run 5 × 60 frames (headless 5 s of the simulated clock)
//   {"stick": {"angle": 0, "dist": 1}}  hold the stick
//   {"release": true}                   lift the finger from the stick
//   {"tap": "HUD/FireRight"}            click the interface object at that path
//   {"key": "escape"}                   press a key
//   {"pad": "a"}                        press a game controller button (SDL's names), through the virtual pad
//   {"pad": {"axis": "leftx", "value": 1.0}}   move a pad axis and leave it there
//   {"sail_to": [x, z]}                 autopilot: sail there (within 10 units, at most 120 s of real time)
//   {"fight": 60}                       autopilot: engage the nearest enemy for up to 60 s of real time
//   {"set": {"key": "res_gold", "int": 5000}}   write a stored value
//   {"difficulty": "easy"}              choose the difficulty ("easy", "normal", "hard"), stored
//   {"print": "state"} / {"print": "islands"}  one JSON line on standard output
//   {"print": "market"} / {"print": "ship"}    the open market's rows, the shipyard's rows
//   {"park": true}                      press the parking button (in the parking zone of a held island)
//   {"screenshot": "out.png"}           (window only) the next frame, before any later line runs
//   {"autoplay": 3600}                  the AutoPlayer plays the campaign for that much game time
//                                       (less once every island is held)
//
// A scripted stick's angle is in the world's convention (0 heads along +z, -90 along +x),
// whatever the camera's heading; the player's own stick is read relative to the screen.
//
// A script followed from a pipe (Follow) runs each line as it arrives: a program can write a
// command, read what it prints and decide the next.
//
// A bad line is reported on standard error with its line number and skipped. The first
// command runs on the first frame after the scene the script plays in is active (so the
// scene's components have started) and no screen transition covers it: the scene named by
// SetPlayScene, or any scene if none.
#include <cstdio>
#include <deque>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gw {

class ScriptRunner {
public:
    explicit ScriptRunner(std::FILE* out = stdout, std::FILE* err = stderr) : out_(out), err_(err) {}
    void Load(std::istream& in);          // read every line; bad JSON is reported and skipped
    // Reads the script from a file descriptor as it comes (a pipe): lines are taken in by
    // PollInput, and the script is not finished before the end of its input.
    void Follow(int fd) { followFd_ = fd; }
    // Takes in the lines that have arrived, waiting up to timeoutMs for one (-1: until a line or
    // the end of the input). True when a line came in.
    bool PollInput(int timeoutMs);
    // Nothing to run until more input comes: the caller may wait for it rather than run frames.
    bool idle() const { return started_ && commands_.empty() && waitFrames_ == 0 && !autopilot_ && !shotPending_; }
    bool following() const { return followFd_ >= 0; }
    // One frame of the game as the caller's loop runs it: what "autoplay" plays on.
    void SetFrameRunner(std::function<void()> frame) { frameRunner_ = std::move(frame); }
    void ApplyLeadingSets();              // "set" lines before anything else: written before the scene starts
    void SetPlayScene(std::string name) { playScene_ = std::move(name); }   // wait for this scene first
    void BeforeFrame();                   // run commands due now; called before every frame
    // Nothing left to run; a screenshot asked for by the last line is drawn first.
    bool finished() const {
        return commands_.empty() && waitFrames_ == 0 && !autopilot_ && !shotPending_ && followFd_ < 0;
    }
    static nlohmann::json StateLine();    // the "state" line as JSON
    int errors() const { return errors_; }
    const std::vector<std::string>& source() const { return source_; }   // every line read, as written
    std::function<void(int line)> onCommand;   // a command of that line runs now (recordings note it)
    std::function<void(const std::string& text)> onLine;   // a line came in (from a pipe, after the start)
    void AddLine(const std::string& text);   // one line of the script: a command, or reported

private:
    struct Command {
        int line;
        nlohmann::json j;
    };
    bool Run(const Command& c);           // false: the command is still running (wait, autopilot)
    void Bad(int line, const std::string& why);
    bool Set(const nlohmann::json& v, int line);
    void Pad(const nlohmann::json& v, int line);

    std::FILE* out_;
    std::FILE* err_;
    std::deque<Command> commands_;
    std::vector<std::string> source_;
    int64_t waitFrames_ = 0;
    enum class Autopilot { None, SailTo, Fight } autopilotKind_ = Autopilot::None;
    bool autopilot_ = false;
    double autopilotStart_ = 0.0;
    double autopilotLimit_ = 0.0;
    float targetX_ = 0, targetZ_ = 0;
    std::vector<int> keysToRelease_;
    std::vector<std::string> padsToRelease_;
    bool shotPending_ = false;            // a screenshot waits for the frame drawn next
    int errors_ = 0;
    int lines_ = 0;                       // lines read so far
    int followFd_ = -1;                   // the pipe followed, or -1 (none, or at its end)
    std::string partial_;                 // a line read in part from the pipe
    std::function<void()> frameRunner_;
    std::string playScene_;               // empty: whatever scene is active
    bool started_ = false;                // the play scene has had its first frame
    int64_t sceneSeenFrame_ = -1;         // the frame count when the play scene was first seen active
};

}  // namespace gw
