#pragma once
// Difficulty: the player's chosen level, Easy, Normal or Hard, stored with the settings
// ("difficulty": 0, 1, 2; any other stored number reads as Normal) and changeable at any time.
// It scales the islands' defence (towers, defender ships and the boss, at sea and in the
// assault) and the raids (the raider's skill and the wait between raids) by the factors of
// data/difficulty.json, read with their ranges. Normal scales nothing. A change applies to
// the next defence called out and the next raid drawn.
#include <cstdint>
#include <optional>
#include <string>

namespace gw {

struct DifficultyFactors {
    float defenceSkill = 1.0f;   // times the skill of an island's towers and defenders
    float raidSkill = 1.0f;      // times the skill of a raider
    float raidWait = 1.0f;       // times the wait before the next raid
};

struct DifficultyContent {
    static constexpr const char* kFile = "difficulty.json";
    DifficultyFactors easy, hard;

    static void Load();          // ContentError names difficulty.json and the field
    static void EnsureLoaded();
    static const DifficultyContent& Get();
};

namespace Difficulty {
enum class Level : int32_t { Easy = 0, Normal = 1, Hard = 2 };

Level Current();
void Set(Level level);
const char* Name(Level level);                         // "easy", "normal", "hard"
std::optional<Level> Parse(const std::string& name);   // a Name, else none
std::string TextKey(Level level);                      // "difficulty_easy" ...
DifficultyFactors Factors(Level level);                // all 1 for Normal

int32_t DefenceSkill(int32_t skill);                   // at the current level, rounded
int32_t RaidSkill(int32_t skill);
float RaidWait(float seconds);
}  // namespace Difficulty

}  // namespace gw
