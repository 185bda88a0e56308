#pragma once
// AdsTemplates: advertising, analytics and the links out of the game, put together:
//
//   Build()              the scene's "Ads" canvas above the screen transition: the
//                        AdsBanner (advertisement host) with the window template
//                        "BannerReward" (loading, could-not-load and could-not-show panels),
//                        and the sponsored card of the offline provider ("SponsoredCard":
//                        message, countdown, bar, Close). Every sea scene has one.
//   AddAnalytics(id)     the scene's AnalyticsInitializator reporting screen id (may be empty)
//   AddLinks(row)        rate, privacy and terms buttons in a row (the pause window's)
//   AddMoreGames(hud)    the more-games button that shows after a long while at sea
//
// Scripted play: state lines carry "ad" (null, "loading", "error_load", "error_show" or
// "card") and "ad_seconds_left" while a card counts down.
namespace gw {

class AdsBanner;
class ButtonMoreGames;
class SponsoredCard;
class Transform;

struct AdsParts {
    AdsBanner* banner = nullptr;
    SponsoredCard* card = nullptr;
};

namespace AdsTemplates {
constexpr const char* kBannerReward = "BannerReward";
AdsParts Build();
void AddAnalytics(const char* screenId);
void AddLinks(Transform* row);
ButtonMoreGames* AddMoreGames(Transform* hud);
}  // namespace AdsTemplates

}  // namespace gw
