#pragma once
// AutoPlayer: a new player who plays well, for measuring the game's balance. It plays the sea
// scene from whatever the store holds through the same ways in as scripted play: the sail_to
// and fight autopilots on the stick, taps on the windows' buttons, the state line. It hunts
// pirates and takes their loot, docks at home, sells the hold at the market, buys upgrade
// steps in the shipyard, waits in port for the repair, takes enemy islands, and answers the
// reward windows that greet it on the way as a player does ("Take").
//
// The caller runs the frames (`frame`: one frame of 1/60 s of the clock). Everything a phase
// finds against the rules of a trade (a unit sold for less than its price, a step paid twice,
// a dock that did not take) is written to `problems`; the balance test requires none.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace gw {

class CargoResource;
struct IslandContent;

class AutoPlayer {
public:
    static constexpr int kFps = 60;

    explicit AutoPlayer(std::function<void()> frame) : frame_(std::move(frame)) {}

    double budget = 15.0 * 60.0;            // seconds of play after which every phase stops
    std::vector<std::string> problems;      // what went against the rules on the way

    double Played() const { return static_cast<double>(frames_) / kFps; }   // seconds of play so far
    void Step(int frames = 1);
    bool Tap(const std::string& path);      // a click at the centre of the interface object, then a frame
    static nlohmann::json State();          // the state line
    static int Gold();
    static const IslandContent& Home();
    static int HoldValueAtHome();           // the hold at the home market's prices

    void TakeRewardsOffered();              // the day's reward, its bonus, a capture's reward: "Take"
    void ComeBackIfSunk();                  // after a sinking: back to port, and on from there
    void SailTo(float x, float z);          // the sail_to autopilot, up to 120 s
    void Fight(double seconds);             // the fight autopilot
    // Legs across home between the first ring's islands with a fight at the end of each,
    // until `until` seconds of play or until the purse and the hold are worth `worth`.
    void Hunt(double until, int worth);
    bool DockAtHome();                      // round home to its mooring, press "Dock"
    // The market, a press a unit: sells the hold but for the cargo the next two levels of the
    // hull, cannons and sails ask for, then buys the cargo the next level of each lacks while
    // the purse pays for that level too. Returns the units sold and bought.
    int Trade();
    int BuyUpgrades();                      // hull, cannons and sails a level each in turn; returns the steps
    void RepairAndSail();                   // in port until whole, then "Set sail"
    bool Capture(const IslandContent& island);   // into its zone from the home side, fight until taken
    // The enemy island nearest to a point among those not held (and no stronger than maxSkill).
    static const IslandContent* NearestEnemyIsland(Vector2 from, int maxSkill = 100);

private:
    void Problem(const std::string& what) { problems.push_back(what); }
    template <typename F>
    void Autopilot(F&& step, double limit);
    bool CanPay(const nlohmann::json& row) const;
    // Gold and cargo of the next `steps` steps of a parameter ("hull", "cannons", "sails").
    static int CostOfNext(const std::string& param, int steps, std::map<CargoResource*, int>& cargo);

    std::function<void()> frame_;
    int64_t frames_ = 0;
};

}  // namespace gw
