#pragma once
// AutoPlayer: a new player who plays well, for measuring the game's balance. It plays the sea
// scene from whatever the store holds through the same ways in as scripted play: the sail_to
// and fight autopilots on the stick, taps on the windows' buttons, the state line. It hunts
// pirates and takes their loot, docks at home, sells the hold at the market, buys upgrade
// steps in the shipyard, waits in port for the repair, takes enemy islands, and answers the
// reward windows that greet it on the way as a player does ("Take").
//
// `Play` strings these phases into the whole campaign, as the script command "autoplay" and
// bench/bench_campaign run it.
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

    void Stop() { budget = Played(); }      // every phase ends now (from a capture's callback, say)
    double Played() const { return static_cast<double>(frames_) / kFps; }   // seconds of play so far
    void Step(int frames = 1);
    bool Tap(const std::string& path);      // a click at the centre of the interface object, then a frame
    static nlohmann::json State();          // the state line
    static int Gold();
    static const IslandContent& Home();
    static int HoldValueAtHome();           // the hold at the home market's prices
    static int HoldValueAt(const IslandContent& island);   // the hold at that island's market prices
    static const IslandContent* Docked();   // the island the ship is docked at, or null
    static bool AllHeld();                  // every island of the sea is the player's
    static const IslandContent* RaidTarget();   // the held island under a raid now, or null

    void TakeRewardsOffered();              // the day's reward, its bonus, a capture's reward: "Take"
    void ComeBackIfSunk();                  // after a sinking: back to port, and on from there
    void SailTo(float x, float z);          // the sail_to autopilot, up to 120 s
    void Fight(double seconds, float hpFloor = 0.0f);   // the fight autopilot; ends below hpFloor of the hull
    // Legs across home between the first ring's islands with a fight at the end of each,
    // until `until` seconds of play or until the purse and the hold are worth `worth`.
    void Hunt(double until, int worth);
    bool DockAtHome();                      // round home to its mooring, press "Dock"
    bool DockAt(const IslandContent& island);   // round a held island to its mooring, press "Dock"
    // Docks at the held island nearest the ship, sells and buys, buys the steps the purse pays
    // for, waits for the repair and sets sail. False when no dock took.
    bool Refit();
    // The campaign: refits, takes the enemy islands nearest home first, defends raids, hunts
    // when an island is still too strong, comes back and refits after a sinking; for `seconds`
    // of play or until every island is held. Each island taken is passed to `onCapture`.
    void Play(double seconds, const std::function<void(const IslandContent&)>& onCapture = {});
    // The market, a press a unit: sells the hold but for the cargo the next two levels of the
    // hull, cannons, sails and helm ask for, then buys the cargo the next level of each lacks while
    // the purse pays for that level too. Returns the units sold and bought.
    int Trade();
    int BuyUpgrades();                      // hull, cannons, sails and helm a level each in turn; returns the steps
    void RepairAndSail();                   // in port until whole, then "Set sail"
    bool Capture(const IslandContent& island);   // into its zone from the home side, fight until taken
    // The enemy island nearest to a point among those not held (and no stronger than maxSkill).
    static const IslandContent* NearestEnemyIsland(Vector2 from, int maxSkill = 100);
    // One try at an island: into its zone from the home side, fight until it is taken, the ship
    // is sunk, its hull is below hpFloor, a raid begins or `seconds` have passed. True when it is taken.
    bool Attack(const IslandContent& island, double seconds, float hpFloor);

    int refits = 0;                         // docks for a refit so far
    int deaths = 0;                         // sinkings met so far

private:
    void Problem(const std::string& what) {
        if (problems.size() < 50) problems.push_back(what);   // a long run reports its first faults, not all
    }
    static float HullFraction();           // the hull's hit points over its most, 1 when no ship
    static bool Dead();                     // the ship is sunk
    static bool WindowsOpen();
    void NoteCaptures(const std::function<void(const IslandContent&)>& onCapture);
    std::vector<std::string> held_;        // islands held when last looked
    template <typename F>
    void Autopilot(F&& step, double limit);
    bool CanPay(const nlohmann::json& row) const;
    // Gold and cargo of the next `steps` steps of a parameter ("hull", "cannons", "sails").
    static int CostOfNext(const std::string& param, int steps, std::map<CargoResource*, int>& cargo);

    std::function<void()> frame_;
    int64_t frames_ = 0;
};

}  // namespace gw
