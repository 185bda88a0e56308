/*
 * Loads the factors for Easy and Hard from the data file, checks them and applies those of the
 * player's current level to skills and waits. The content is kept per run and loaded on first
 * need, while the level itself is read from the player settings on each call, so a change counts
 * from the next call on. Normal has no entry in the file.
 */
#include "game/core/Difficulty.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/RunContext.h"
#include "game/core/Content.h"
#include "game/core/PlayerSettings.h"

namespace gw {
namespace {
struct DifficultyState {
    bool loaded = false;
    DifficultyContent content;
};

// The level name doubles as the path, so an error reads like "easy.raidWait".
DifficultyFactors ReadFactors(const nlohmann::json& root, const char* level, const std::string& file) {
    const nlohmann::json& e = Content::Field(root, level, file, "");
    DifficultyFactors f;
    f.defenceSkill = Content::Float(e, "defenceSkill", {0.1f, 3.0f}, file, level);
    f.raidSkill = Content::Float(e, "raidSkill", {0.1f, 3.0f}, file, level);
    f.raidWait = Content::Float(e, "raidWait", {0.25f, 4.0f}, file, level);
    return f;
}

int32_t Scaled(int32_t skill, float factor) {
    // A factor of 1 returns the skill untouched, with no trip through float and no floor at 0.
    // Otherwise 33 at 0.75 is 24.75 and gives 25.
    if (factor == 1.0f) return skill;
    return std::max(0, Mathf::RoundToInt(static_cast<float>(skill) * factor));
}
}  // namespace

void DifficultyContent::Load() {
    const std::string file = kFile;
    nlohmann::json root = Content::LoadFile(file);
    DifficultyContent c;
    c.easy = ReadFactors(root, "easy", file);
    c.hard = ReadFactors(root, "hard", file);
    // Easy must not be harder than Normal, nor Hard easier: the names would lie.
    if (c.easy.defenceSkill > 1.0f) throw ContentError(file, "easy.defenceSkill", "must not be above 1 (Normal)");
    if (c.easy.raidSkill > 1.0f) throw ContentError(file, "easy.raidSkill", "must not be above 1 (Normal)");
    // The wait runs the other way from the skills: a longer one is easier.
    if (c.easy.raidWait < 1.0f) throw ContentError(file, "easy.raidWait", "must not be below 1 (Normal)");
    if (c.hard.defenceSkill < 1.0f) throw ContentError(file, "hard.defenceSkill", "must not be below 1 (Normal)");
    if (c.hard.raidSkill < 1.0f) throw ContentError(file, "hard.raidSkill", "must not be below 1 (Normal)");
    if (c.hard.raidWait > 1.0f) throw ContentError(file, "hard.raidWait", "must not be above 1 (Normal)");
    DifficultyState& st = RunState<DifficultyState>();
    // Stored only after the checks above, so a throw leaves the earlier content and the loaded
    // flag as they were.
    st.content = c;
    st.loaded = true;
}

void DifficultyContent::EnsureLoaded() {
    if (!RunState<DifficultyState>().loaded) Load();
}

const DifficultyContent& DifficultyContent::Get() {
    EnsureLoaded();
    return RunState<DifficultyState>().content;
}

namespace Difficulty {

Level Current() {
    const int32_t v = PlayerSettings::Get().difficulty.value();
    return v == 0 ? Level::Easy : v == 2 ? Level::Hard : Level::Normal;
}

void Set(Level level) { PlayerSettings::Get().difficulty.SetValue(static_cast<int32_t>(level)); }

const char* Name(Level level) {
    switch (level) {
        case Level::Easy: return "easy";
        case Level::Hard: return "hard";
        default: return "normal";
    }
}

std::optional<Level> Parse(const std::string& name) {
    // Compares with Name itself, so the spellings live in one place; the match is exact, including
    // case.
    for (Level l : {Level::Easy, Level::Normal, Level::Hard})
        if (name == Name(l)) return l;
    return std::nullopt;
}

std::string TextKey(Level level) { return std::string("difficulty_") + Name(level); }

DifficultyFactors Factors(Level level) {
    if (level == Level::Easy) return DifficultyContent::Get().easy;
    if (level == Level::Hard) return DifficultyContent::Get().hard;
    // The default factors are all 1, so Normal never causes the file to be loaded.
    return {};
}

int32_t DefenceSkill(int32_t skill) { return Scaled(skill, Factors(Current()).defenceSkill); }
int32_t RaidSkill(int32_t skill) { return Scaled(skill, Factors(Current()).raidSkill); }
// A wait of 60 seconds at a factor of 1.5 becomes 90.
float RaidWait(float seconds) { return seconds * Factors(Current()).raidWait; }

}  // namespace Difficulty
}  // namespace gw
