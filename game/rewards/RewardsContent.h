#pragma once
// RewardsContent: the rewards' content from data/rewards.json: the daily reward list and its
// timings, the roulette's prizes, weights and wheel figures, and the capture rewards' draws.
// Every number is read with its range; a bad one is a content error naming the field.
#include <cstdint>
#include <string>
#include <vector>

#include "game/rewards/DailyRewardWindow.h"
#include "game/rewards/RouletteBoard.h"

namespace gw {

struct RewardsContent {
    static constexpr const char* kFile = "rewards.json";

    // The daily reward.
    float dailyStartDelay = 1.5f;              // game seconds after the sea scene starts
    int32_t dailyRefreshTimeout = 43200;       // seconds from an opening to the next due moment
    std::vector<Reward> daily;                 // in day order, 1 to 30 entries
    int32_t dailyBonusD15 = 1, dailyBonusD30 = 2;   // multipliers of the whole-list bonus

    // The roulette.
    float stopAngle = 0.0f, stopAngleDelta = 10.0f;
    float maxRotationSpeed = 720.0f, speedDumping = 180.0f, arrowAngleGravity = 720.0f;
    float probJackPot = 0.1f;
    std::vector<ResourceReward> prizes;        // 1 to 19 (segments after the jackpot)
    std::vector<Reward> jackpot;               // what the jackpot pays

    // Capture rewards.
    int32_t dropsCount = 3;                    // loot draws per reward
    std::string lootTable = "capture";         // a loot table of cargo.json
    int32_t allIslandsSkill = 15, allIslandsMultiplier = 5;

    static void Load();                        // ContentError names rewards.json and the field
    static void EnsureLoaded();
    static const RewardsContent& Get();
};

}  // namespace gw
