#pragma once
// RewardTemplates: the daily reward and the prize wheel of the sea scene. Two round buttons
// left of the pause button open them: the calendar (enabled once the day's reward is due, with
// the time left under it) and the wheel (its countdown to the next free spin). The daily
// reward also offers itself a moment after the scene starts, after the introduction.
//
//   Rewards                    always active: the daily window's logic, the wheel's trigger
//   HUD/DailyButton            DailyRewardButton, "Timer" under it
//   HUD/RouletteButton         the little wheel turns now and then, "Timer" under it
//   Windows/DailyReward        seven day cards, thirty lamps, the week's preview, "Take", "TakeX2" (advert)
//   Windows/DailyBonus         the whole list again on the 15th and 30th day, "Take"
//   Windows/Roulette           the wheel, its pointer, "Spin" / "Stop" and the countdown
#include "game/templates/WindowTemplates.h"

namespace gw {

class Button;
class DailyRewardButton;
class DailyRewardTrigger;
class DailyRewardWindow;
class GameObject;
class IslandCaptureRewardTrigger;
class IslandCaptureRewardWindow;
class RouletteBoard;
class RouletteTrigger;
class Transform;

struct RewardParts {
    GameObject* root = nullptr;               // "Rewards", always active
    DailyRewardWindow* daily = nullptr;
    DailyRewardTrigger* dailyTrigger = nullptr;
    DailyRewardButton* dailyButton = nullptr;
    WindowParts dailyWindow, dailyBonus, rouletteWindow;
    Button* takeButton = nullptr;             // the daily window's "Take"
    Button* takeX2Button = nullptr;           // and its "Take x2" for a rewarded advertisement
    Button* bonusTakeButton = nullptr;
    RouletteBoard* roulette = nullptr;
    RouletteTrigger* rouletteTrigger = nullptr;
    Button* rouletteButton = nullptr;         // on the HUD
    Button* spinButton = nullptr;
    Button* stopButton = nullptr;
};

// The capture rewards: "Windows/CaptureReward" for each island taken ("Take", and "TakeX2" for a
// rewarded advertisement) and
// "Windows/AllIslandsReward" once every island is held (offered when the last island's
// reward window closes).
struct CaptureRewardParts {
    IslandCaptureRewardTrigger* trigger = nullptr;
    IslandCaptureRewardWindow* island = nullptr;
    IslandCaptureRewardWindow* allIslands = nullptr;
    WindowParts islandWindow, allIslandsWindow;
};

namespace RewardTemplates {
inline constexpr const char* kBulb = "daily_bulb";
inline constexpr const char* kSegment = "roulette_segment";
inline constexpr const char* kStar = "icon_star";
inline constexpr const char* kCheck = "icon_check";
inline constexpr const char* kJackpot = "icon_jackpot";
inline constexpr const char* kCalendar = "icon_calendar";
inline constexpr const char* kWheel = "icon_roulette";

void RegisterIcons();                          // the pictures above, once per run
RewardParts Build(Transform* hudCanvas);       // in the sea scene, after SeaScene::Build
CaptureRewardParts BuildCaptureRewards();      // in the sea scene, after SeaScene::Build
}  // namespace RewardTemplates

}  // namespace gw
