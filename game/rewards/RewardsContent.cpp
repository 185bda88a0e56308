/*
 * Reads the rewards file into a local RewardsContent, checking values as it goes, and stores the
 * result once the whole file has passed. Kind and Rewards turn the JSON entries into resource
 * pointers and amounts, throwing ContentError for an unknown kind or an overlong list. Get loads
 * on first use through EnsureLoaded, while a direct call of Load reads the file again.
 */
#include "game/rewards/RewardsContent.h"

#include "engine/scene/GameObject.h"
#include "engine/core/RunContext.h"
#include "game/core/Content.h"
#include "game/economy/CargoKinds.h"

namespace gw {
namespace {
constexpr const char* kFile = RewardsContent::kFile;
constexpr Content::IntRange kAmount{1, 10000000};

struct RewardsState {
    bool loaded = false;
    RewardsContent content;
};

// "gold" or a cargo kind's id.
CargoResource* Kind(const nlohmann::json& e, const std::string& path) {
    const std::string id = Content::String(e, "resource", kFile, path);
    // Gold has no cargo kind and is stored as a null resource, so null here is a valid result; an
    // unknown id throws instead.
    if (id == "gold") return nullptr;
    CargoResource* r = CargoKinds::Find(id);
    if (!r) throw ContentError(kFile, Content::Join(path, "resource"), "no cargo kind '" + id + "' (or \"gold\")");
    return r;
}

// Keeps the file's order, which matters for the daily list because its index is the day.
std::vector<Reward> Rewards(const nlohmann::json& obj, const char* key, size_t most, const std::string& path) {
    const auto& list = Content::Array(obj, key, kFile, path);
    const std::string at = Content::Join(path, key);
    if (list.size() > most) throw ContentError(kFile, at, "at most " + std::to_string(most) + " entries");
    std::vector<Reward> out;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = Content::Index(at, i);
        out.push_back({Kind(list[i], p), Content::Int(list[i], "amount", kAmount, kFile, p)});
    }
    return out;
}
}  // namespace

void RewardsContent::Load() {
    // Must come first: the kind and loot table lookups below search the cargo data.
    CargoKinds::EnsureLoaded();
    nlohmann::json root = Content::LoadFile(kFile);
    // Filled apart from the stored content, so an error thrown halfway leaves what was loaded
    // before untouched.
    RewardsContent c;

    const auto& d = Content::Field(root, "daily", kFile, "");
    c.dailyStartDelay = Content::Float(d, "startDelay", {0.0f, 60.0f}, kFile, "daily");
    c.dailyRefreshTimeout = Content::Int(d, "refreshTimeout", {60, 7 * 86400}, kFile, "daily");
    c.daily = Rewards(d, "rewards", 30, "daily");
    c.dailyBonusD15 = Content::Int(d, "bonusMultiplierD15", {1, 10}, kFile, "daily");
    c.dailyBonusD30 = Content::Int(d, "bonusMultiplierD30", {1, 10}, kFile, "daily");

    const auto& r = Content::Field(root, "roulette", kFile, "");
    c.stopAngle = Content::Float(r, "stopAngle", {-180.0f, 180.0f}, kFile, "roulette");
    c.stopAngleDelta = Content::Float(r, "stopAngleDelta", {1.0f, 90.0f}, kFile, "roulette");
    c.maxRotationSpeed = Content::Float(r, "maxRotationSpeed", {90.0f, 3600.0f}, kFile, "roulette");
    c.speedDumping = Content::Float(r, "speedDumping", {10.0f, 3600.0f}, kFile, "roulette");
    c.arrowAngleGravity = Content::Float(r, "arrowAngleGravity", {10.0f, 10000.0f}, kFile, "roulette");
    c.probJackPot = Content::Float(r, "probJackPot", {0.0f, 1000.0f}, kFile, "roulette");
    const auto& prizes = Content::Array(r, "prizes", kFile, "roulette");
    if (prizes.size() > 19) throw ContentError(kFile, "roulette.prizes", "at most 19 prizes (20 segments with the jackpot)");
    // The jackpot's weight counts too: with a jackpot of 0.1 the prizes may all weigh 0, but with
    // a jackpot of 0 at least one prize needs a weight above 0.
    float total = c.probJackPot;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const std::string p = Content::Index("roulette.prizes", i);
        ResourceReward rr;
        rr.resource = Kind(prizes[i], p);
        rr.amount = Content::Int(prizes[i], "amount", kAmount, kFile, p);
        rr.prob = Content::Float(prizes[i], "prob", {0.0f, 1000.0f}, kFile, p);
        total += rr.prob;
        c.prizes.push_back(rr);
    }
    if (total <= 0.0f) throw ContentError(kFile, "roulette.prizes", "the weights (jackpot included) add up to nothing");
    c.jackpot = Rewards(r, "jackpot", 10, "roulette");

    const auto& cap = Content::Field(root, "capture", kFile, "");
    c.dropsCount = Content::Int(cap, "dropsCount", {1, 20}, kFile, "capture");
    c.lootTable = Content::String(cap, "lootTable", kFile, "capture");
    // Looked up now so that a misspelt name fails at loading, not at the first capture reward.
    if (!CargoKinds::LootTable(c.lootTable))
        throw ContentError(kFile, "capture.lootTable", "no loot table '" + c.lootTable + "' in cargo.json");
    c.allIslandsSkill = Content::Int(cap, "allIslandsSkill", {0, 55}, kFile, "capture");
    c.allIslandsMultiplier = Content::Int(cap, "allIslandsMultiplier", {1, 100}, kFile, "capture");

    RewardsState& s = RunState<RewardsState>();
    s.content = std::move(c);
    // Set last, so after a failed first load EnsureLoaded tries again.
    s.loaded = true;
}

void RewardsContent::EnsureLoaded() {
    if (!RunState<RewardsState>().loaded) Load();
}

const RewardsContent& RewardsContent::Get() {
    EnsureLoaded();
    // Returned by reference: a later Load overwrites this content, so don't hold pointers to
    // entries of its lists across one.
    return RunState<RewardsState>().content;
}

}  // namespace gw
