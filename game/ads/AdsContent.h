#pragma once
// AdsContent: the settings of advertising, links and analytics from data/ads.json: the
// rewarded ad units and test devices, how long the offline card loads and counts down, the
// game's package and the addresses it may open, when the more-games button shows, and where
// the analytics file rotates. Every address is checked against the device's allow-list as
// it is read, so a bad one stops start-up naming the field.
#include <cstdint>
#include <string>
#include <vector>

namespace gw {

struct AdsContent {
    static constexpr const char* kFile = "ads.json";
    std::string unitAndroid = "gullwake-rewarded-android";
    std::string unitIos = "gullwake-rewarded-ios";
    std::vector<std::string> testDevices{"gullwake-dev-phone", "gullwake-dev-tablet"};
    float loadSeconds = 0.6f;           // real seconds the offline provider takes to load
    float countdownSeconds = 5.0f;      // real seconds the sponsored card stays before the reward
    std::string package = "com.tarnhollow.gullwake";    // this game
    std::string storeWeb = "https://play.google.com";   // the store's web host
    std::string privacy = "https://gullwake.example/privacy";
    std::string terms = "https://gullwake.example/terms";
    std::string moreGamesPackage = "com.tarnhollow.harbourlights";
    float moreGamesDelayMin = 600.0f;   // game seconds before the more-games button shows
    float moreGamesDelayMax = 900.0f;
    bool moreGamesOnce = true;          // shown once per sea scene
    float moreGamesAnimation = 12.0f;   // seconds the button stays up, bobbing
    int32_t analyticsRotateBytes = 1 << 20;

    std::string StorePage(const std::string& packageId) const;   // storeWeb + "/store/apps/details?id=" + id
    std::string RatePage() const;                                // "market://details?id=" + package

    static bool IsPackageId(const std::string& id);             // letters, digits, '_' and dots between them
    static void Load();                                         // ContentError names ads.json and the field
    static void EnsureLoaded();
    static const AdsContent& Get();
};

}  // namespace gw
