/*
 * Plays the game unattended: it sails and fights through hooks, presses buttons by path, and reads
 * the results from the state line and the printed rows. Play is the outer loop; it picks between
 * defending a raided island, refitting in port and attacking the next island, and those build on
 * SailTo, Fight, DockAt, Trade and BuyUpgrades. Game time passes inside Step, so a press or a key
 * takes effect when frames run after it. The long loops share one deadline, budget, on the
 * Played() clock. What does not go as expected is reported through Problem, and play mostly
 * carries on.
 */
#include "game/debug/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "game/combat/DamageReciever.h"
#include "game/core/PlayersResources.h"
#include "game/core/SceneInfo.h"
#include "game/debug/ScriptHooks.h"
#include "game/debug/ScriptRunner.h"
#include "game/economy/CargoKinds.h"
#include "game/islands/IslandCapturable.h"
#include "game/islands/ReCaptureIsland.h"
#include "game/ui/PopupWindow.h"
#include "game/scenes/WorldContent.h"
#include "game/ship/UpgradeCosts.h"
#include "game/ship/UpgradesCost.h"

namespace gw {

namespace {
constexpr int kTapFinger = 9;   // the finger of scripted taps

// The row of a "print" line whose field has the value, or null.
nlohmann::json RowOf(const std::string& printer, const char* field, const std::string& value) {
    auto it = Hooks().printers.find(printer);
    if (it != Hooks().printers.end())
        for (const nlohmann::json& r : it->second())
            if (r[field] == value) return r;
    return nullptr;
}

// The is_object test lets the null result of RowOf count as false. On a real row the field must
// exist and be a boolean.
bool Flag(const nlohmann::json& row, const char* field) { return row.is_object() && row[field].get<bool>(); }
}  // namespace

void AutoPlayer::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        frame_();
        ++frames_;
    }
}

// Presses the object at its screen point. True means that the object had a screen point and the
// press was queued and a frame run, not that a button answered; callers check the effect
// themselves. False means no such object, no hook or no point on the screen.
bool AutoPlayer::Tap(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    std::optional<Vector2> at = go && Hooks().screenPointOf ? Hooks().screenPointOf(*go) : std::nullopt;
    if (!at) return false;
    Input::QueuePointer({PointerEvent::Type::Down, kTapFinger, *at});
    Input::QueuePointer({PointerEvent::Type::Up, kTapFinger, *at});
    Step();
    return true;
}

nlohmann::json AutoPlayer::State() { return ScriptRunner::StateLine(); }
int AutoPlayer::Gold() { return PlayersResources::gold().value(); }
const IslandContent& AutoPlayer::Home() { return *WorldContent::FindIsland("i1"); }

int AutoPlayer::HoldValueAtHome() { return HoldValueAt(Home()); }

// Values the hold at this island's selling prices. Cargo that its market does not list adds
// nothing. For example, 3 units at 20 and 2 at 50 give 160.
int AutoPlayer::HoldValueAt(const IslandContent& island) {
    int value = 0;
    for (const ResourceInfo& g : island.market.resources) value += g.resource->count() * g.costSell();
    return value;
}

// Null while at sea, where the state's "parked" is not a string.
const IslandContent* AutoPlayer::Docked() {
    const nlohmann::json parked = State()["parked"];
    return parked.is_string() ? WorldContent::FindIsland(parked.get<std::string>()) : nullptr;
}

// Islands without a capturable part in the scene are passed over, so they cannot keep Play from
// ending.
bool AutoPlayer::AllHeld() {
    for (const IslandContent& i : WorldContent::Get().islands)
        if (IslandCapturable* c = IslandCapturable::GetIslandById(i.id); c && !c->IsCaptured()) return false;
    return true;
}

// A raid counts only while its recapture time is above zero and it has a target; otherwise the
// result is null.
const IslandContent* AutoPlayer::RaidTarget() {
    GameObject* raids = GameObject::Find("Raids");
    ReCaptureIsland* r = raids ? raids->GetComponent<ReCaptureIsland>() : nullptr;
    if (!r || r->timeRecapture <= 0.0f || !r->GetTargetIsland()) return nullptr;
    return WorldContent::FindIsland(r->GetTargetIsland()->id);
}

// Gives 1 while there is no player's ship or it has not started, so a missing ship is not taken
// for a damaged one. With 30 of 120 hit points it gives 0.25, which is below kRetreatHull.
float AutoPlayer::HullFraction() {
    GameObject* p = SceneInfo::player();
    DamageReciever* me = p ? p->GetComponent<DamageReciever>() : nullptr;
    if (!me || !me->started()) return 1.0f;
    const float max = me->GetMaxHP ? me->GetMaxHP() : me->defaultHP;
    return max > 0.0f ? me->hp / max : 1.0f;
}

// A ship that has not started yet is not dead, since its hit points may not be set.
bool AutoPlayer::Dead() {
    GameObject* p = SceneInfo::player();
    DamageReciever* me = p ? p->GetComponent<DamageReciever>() : nullptr;
    return me && me->started() && !me->IsAlive();
}

bool AutoPlayer::WindowsOpen() { return !PopupWindow::OpenWindows().empty(); }

void AutoPlayer::TakeRewardsOffered() {
    // Taking one reward may bring up another, so the three windows are tried again until a round
    // takes nothing, four rounds at most.
    for (int i = 0; i < 4; ++i) {
        bool took = false;
        for (const char* w : {"DailyReward", "DailyBonus", "CaptureReward"})
            if (Tap(std::string("Windows/") + w + "/Box/Body/Take")) {
                took = true;
                Step(kFps);
            }
        if (!took) break;
    }
    // Anything else that opened on the way (a sea gate's map) is closed: this player sails.
    for (int i = 0; i < 4 && !State()["windows"].empty() && State()["parked"].is_null(); ++i) {
        const std::string name = State()["windows"].back().get<std::string>();
        if (!Tap("Windows/" + name + "/Box/Close")) {
            // A window without a cross gets the Escape key. The frame between press and release
            // lets the game see the key held down.
            Input::QueueKey(Key::Escape, true);
            Step();
            Input::QueueKey(Key::Escape, false);
        }
        Step(kFps);
    }
}

// Does nothing while the ship is alive, so it can follow any voyage or fight.
void AutoPlayer::ComeBackIfSunk() {
    if (!Dead()) return;
    ++deaths;
    Step(kFps);   // the death window opens
    if (!Tap("Windows/DeathPanel/Box/Body/Second")) Problem("no way back to port after a sinking");
    Step(kFps);
}

template <typename F>
void AutoPlayer::Autopilot(F&& step, double limit) {
    const double start = Played();
    while (Played() - start < limit && Played() < budget) {
        // Windows are looked for every 30th frame only. One that cannot be cleared ends the
        // voyage.
        if (frames_ % 30 == 0 && WindowsOpen()) {
            TakeRewardsOffered();   // a reward window opened on the way
            if (WindowsOpen()) break;
        }
        if (Dead()) break;
        if (step(Played() - start)) break;
        Step();
    }
    // Done on every way out, so the ship does not keep steering for the old goal while the next
    // step taps through menus.
    if (Hooks().stopAutopilot) Hooks().stopAutopilot();
    Step();
}

// Without the hook the voyage counts as finished at once. It is given up after 120 seconds, so
// arrival is not certain.
void AutoPlayer::SailTo(float x, float z) {
    Autopilot([&](double t) { return !Hooks().sailTo || Hooks().sailTo(Vector2(x, z), t); }, 120.0);
}

void AutoPlayer::Fight(double seconds, float hpFloor) {
    Autopilot([&](double t) { return !Hooks().fight || Hooks().fight(t) || HullFraction() < hpFloor; }, seconds);
    TakeRewardsOffered();   // a capture's reward window ends the fight
}

// Here until is a moment on the Played() clock, not a duration. The hunt also ends once gold and
// hold together reach worth.
void AutoPlayer::Hunt(double until, int worth) {
    const float ring = 420.0f;
    const float bearings[] = {25, 207, 91, 272, 151, 335};   // degrees, between the first ring's islands
    for (int lap = 0; Played() < until && Played() < budget && Gold() + HoldValueAtHome() < worth; ++lap) {
        // Lap 0 uses 25 degrees, a point about 381 along x and 177 along y from home; lap 6 starts
        // the list again.
        const float a = bearings[lap % 6] * Mathf::Deg2Rad;
        SailTo(Home().pos.x + ring * std::cos(a), Home().pos.y + ring * std::sin(a));
        Fight(75.0);
        ComeBackIfSunk();
    }
}

bool AutoPlayer::DockAtHome() { return DockAt(Home()); }

bool AutoPlayer::DockAt(const IslandContent& home) {
    const Vector2 moor = home.pos + home.parking;
    // Points from the island's centre out through the mooring, so parking must not be zero. With
    // parking (0, 60) the approach point below lies at (0, 100) from the centre, on the sea side
    // of the mooring.
    const Vector2 out = glm::normalize(home.parking);
    auto atMooring = [&] {
        Vector3 p = SceneInfo::player()->transform().position();
        // Both are needed: the button may be offered at another island's mooring, and being near
        // is not enough to dock.
        return Hooks().parkButton && Hooks().parkButton() && glm::distance(Vector2(p.x, p.z), moor) < 25.0f;
    };
    for (int attempt = 0; attempt < 3 && !atMooring() && Played() < budget; ++attempt) {
        SailTo(moor.x + out.x * 40.0f, moor.y + out.y * 40.0f);   // off the mooring, round the island if need be
        SailTo(moor.x, moor.y);
        ComeBackIfSunk();   // a sunk ship comes back at home's mooring
        Step(10);
        TakeRewardsOffered();
    }
    if (!atMooring()) {
        if (Played() >= budget) return false;   // the time ran out on the way: no fault
        Problem("not at the mooring: " + State().dump());
        return false;
    }
    if (!Tap("HUD/ParkLayer/ParkButton")) Problem("no Dock button at the mooring");
    Step(kFps);
    if (State()["parked"] != home.id) {
        Problem("pressing Dock did not dock: " + State().dump());
        return false;
    }
    return true;
}

// Adds the goods to cargo without clearing it, so calls for several parameters build one sum, and
// returns the gold. From level 3 with 5 steps it reads entries 3 to 7, fewer where the table ends.
// An unknown parameter costs 0 and adds nothing.
int AutoPlayer::CostOfNext(const std::string& param, int steps, std::map<CargoResource*, int>& cargo) {
    const UpgradesCost* table = UpgradeCosts::Find(param);
    if (!table) return 0;
    const int from = State()["levels"][param].get<int>();
    int gold = 0;
    for (int i = from; i < std::min(from + steps, UpgradesCost::GetUpgradesLength()); ++i) {
        const UpgradeLevelCost c = table->GetUpgradeCost(i);
        gold += c.goldAmount;
        for (const ResourceValue& r : c.resourcesList)
            if (r.resource) cargo[r.resource] += r.count;
    }
    return gold;
}

// Must be called in port with the island's menu open, and leaves the market closed again. Returns
// the units sold and bought together.
int AutoPlayer::Trade() {
    static const char* const kParams[] = {"hull", "cannons", "sails", "controls"};
    int units = 0;
    if (!Tap("Windows/IslandMenu/Box/Body/Buttons/Market")) Problem("no Market button");
    Step(kFps);
    // Keep what the shipyard will ask for soon; sell the rest.
    std::map<CargoResource*, int> keep;
    for (const char* p : kParams) CostOfNext(p, 10, keep);
    const IslandContent* docked = Docked();
    const IslandContent& market = docked ? *docked : Home();
    for (const ResourceInfo& g : market.market.resources) {
        CargoResource* kind = g.resource;
        // The row is read again after each sale, so the flag and the price are those of the next
        // unit. A kind that no upgrade needs gets an entry of 0 in keep and is sold out.
        for (nlohmann::json row = RowOf("market", "id", kind->id); Flag(row, "can_sell") && kind->count() > keep[kind];
             row = RowOf("market", "id", kind->id)) {
            const int gold = Gold(), price = row["sell"].get<int>();
            if (!Tap(row["path"].get<std::string>() + "/Sell")) {
                Problem("no Sell button for " + kind->id);
                break;
            }
            if (Gold() != gold + price) Problem("a unit of " + kind->id + " did not fetch its price");
            ++units;
        }
    }
    // Buy what the next level of each lacks, while the purse pays for the level as well.
    int purse = Gold();
    for (const char* p : kParams) {
        std::map<CargoResource*, int> need;
        int cost = CostOfNext(p, 5, need);
        std::vector<std::pair<nlohmann::json, int>> buys;
        for (const auto& [kind, count] : need) {
            const int lack = count - kind->count();
            if (lack <= 0) continue;
            nlohmann::json row = RowOf("market", "id", kind->id);
            // One good that is missing or short rules out the whole purchase for this parameter,
            // as a part of the goods would not pay for the level.
            if (!row.is_object() || row["stock"].get<int>() < lack) {
                cost = -1;   // not to be had here
                break;
            }
            cost += lack * row["buy"].get<int>();
            buys.push_back({row, lack});
        }
        if (cost < 0 || cost > purse) continue;
        // The gold for the upgrade itself is set aside too, though only the goods are bought here.
        // With 300 gold for the level and 4 units lacking at 20, cost is 380; a purse of 400
        // allows it and leaves 20 for the next parameters.
        purse -= cost;
        for (const auto& [row, lack] : buys)
            for (int i = 0; i < lack; ++i) {
                const int gold = Gold();
                if (!Tap(row["path"].get<std::string>() + "/Buy")) {
                    Problem("no Buy button for " + row["id"].get<std::string>());
                    break;
                }
                if (Gold() != gold - row["buy"].get<int>()) Problem("a unit bought was not paid its price");
                ++units;
            }
    }
    if (!Tap("Windows/MarketWindow/Box/Close")) Problem("the market has no cross");
    Step(kFps);
    return units;
}

// False for a null row and for an empty price list. Gold is checked against the purse, other
// entries against the cargo kind with the same icon.
bool AutoPlayer::CanPay(const nlohmann::json& row) const {
    if (!row.is_object() || row["cost"].empty()) return false;
    for (const nlohmann::json& c : row["cost"]) {
        const std::string icon = c["icon"];
        const int amount = c["amount"];
        if (icon == "icon_gold") {
            if (Gold() < amount) return false;
            continue;
        }
        for (CargoResource* k : CargoKinds::All())
            if (k->icon == icon && k->count() < amount) return false;
    }
    return true;
}

int AutoPlayer::BuyUpgrades() {
    if (!Tap("Windows/IslandMenu/Box/Body/Buttons/Shipyard")) Problem("no Shipyard button");
    Step(kFps);
    int bought = 0;
    // Each pair holds the name used in the shipyard's rows and the one used in the state's levels.
    const std::pair<const char*, const char*> order[] = {
        {"hull", "hull"}, {"cnns", "cannons"}, {"sail", "sails"}, {"ctrl", "controls"}};
    // Passes over the four parameters go on until one pass presses nothing, so money left by one
    // can still serve another.
    for (bool more = true; more;) {
        more = false;
        for (const auto& [param, level] : order)
            for (nlohmann::json row = RowOf("ship", "param", param); Flag(row, "can_upgrade") && CanPay(row);
                 row = RowOf("ship", "param", param)) {
                const int steps = row["steps"], gold = Gold();
                int price = 0;
                for (const nlohmann::json& c : row["cost"])
                    if (c["icon"] == "icon_gold") price = c["amount"];
                if (!Tap(row["path"].get<std::string>() + "/Upgrade")) {
                    Problem(std::string("no Upgrade button for ") + param);
                    break;
                }
                // The row was read before the press, so steps is the old level and the state must
                // now show one more.
                if (State()["levels"][level] != steps + 1) Problem(std::string("a press did not buy a step of ") + param);
                if (Gold() != gold - price) Problem(std::string("a step of ") + param + " was not paid once");
                ++bought;
                more = true;
                // Five steps make a level. Starting at 7, the steps from 7, 8 and 9 are bought,
                // then 9 % 5 == 4 passes the turn on; the next pass goes on from 10.
                if (steps % 5 == 4) break;   // a level each, in turn
            }
    }
    if (!Tap("Windows/ShipWindow/Box/Close")) Problem("the shipyard has no cross");
    Step(kFps);
    return bought;
}

void AutoPlayer::RepairAndSail() {
    // A whole repair takes the port's repair time; a ship not whole well after that is reported
    // and sails as it is.
    const double until = Played() + WorldContent::Get().portRepairSeconds + 10.0;
    // Half a hit point is allowed for rounding: 99.6 of 100 counts as whole.
    auto damaged = [] { return State()["hp"].get<float>() < State()["hp_max"].get<float>() - 0.5f; };
    while (damaged() && Played() < budget && Played() < until) Step(kFps / 2);
    if (damaged() && Played() >= until)
        Problem("the repair in port stopped at " + std::to_string(State()["hp"].get<float>()) + " hit points");
    if (!Tap("Windows/IslandMenu/Box/Body/Buttons/SetSail")) Problem("no Set sail button");
    Step(2 * kFps);
    if (State()["parked"] != nullptr) Problem("still in port after Set sail");
}

// Keeps trying until the island is taken or the budget ends, coming back after each sinking.
// Attack is the careful form that can break off.
bool AutoPlayer::Capture(const IslandContent& target) {
    IslandCapturable* island = IslandCapturable::GetIslandById(target.id);
    const Vector2 toHome = glm::normalize(Home().pos - target.pos);
    // A point 25 inside the edge of the zone, on the side facing home. With a radius of 100 it
    // lies 75 from the centre.
    const Vector2 entry = target.pos + toHome * (target.zoneRadius - 25.0f);
    while (!island->IsCaptured() && Played() < budget) {
        SailTo(entry.x, entry.y);
        Fight(60.0);
        ComeBackIfSunk();
    }
    return island->IsCaptured();
}

// The nearest island not yet held whose ships' skill is at most maxSkill, or null. At equal
// distance the first in the content's order stays.
const IslandContent* AutoPlayer::NearestEnemyIsland(Vector2 from, int maxSkill) {
    const IslandContent* best = nullptr;
    for (const IslandContent& i : WorldContent::Get().islands) {
        if (IslandCapturable::GetIslandById(i.id)->IsCaptured() || i.shipsSkill > maxSkill) continue;
        if (!best || glm::distance(i.pos, from) < glm::distance(best->pos, from)) best = &i;
    }
    return best;
}

}  // namespace gw

namespace gw {

namespace {
// Between the two shares, say at 0.5, a running fight goes on, but the ship docks before it sets
// out for another island.
constexpr float kRetreatHull = 0.3f;    // a fight is broken off below this share of the hull
constexpr float kRefitHull = 0.7f;      // the ship docks for a repair below this share
constexpr double kAttackSeconds = 240.0;   // one try at an island before the ship refits
}  // namespace

// Returns whether the island is held at the end. The time is tested between rounds, so a round
// begun just before the end may still add a voyage and a fight of 30 seconds. A sunk ship is left
// as it is for the caller.
bool AutoPlayer::Attack(const IslandContent& target, double seconds, float hpFloor) {
    IslandCapturable* island = IslandCapturable::GetIslandById(target.id);
    if (!island) return false;
    const Vector2 toHome = glm::normalize(Home().pos - target.pos);
    const Vector2 entry = target.pos + toHome * (target.zoneRadius - 25.0f);
    const double until = Played() + seconds;
    // A raid on a held island breaks the try off: what was taken is defended first.
    while (!island->IsCaptured() && !Dead() && HullFraction() >= hpFloor && Played() < until && Played() < budget &&
           !RaidTarget()) {
        SailTo(entry.x, entry.y);
        // The hull may have suffered on the way, so it is tested again before a fight is begun.
        if (Dead() || HullFraction() < hpFloor) break;
        Fight(30.0, hpFloor);
    }
    return island->IsCaptured();
}

// Docks at the nearest held island. False means there was no ship, no held port or no docking, and
// then nothing was traded or repaired.
bool AutoPlayer::Refit() {
    GameObject* ship = SceneInfo::player();
    if (!ship) return false;
    const Vector3 p = ship->transform().position();
    const IslandContent* port = nullptr;
    for (const IslandContent& i : WorldContent::Get().islands) {
        IslandCapturable* c = IslandCapturable::GetIslandById(i.id);
        if (!c || !c->IsCaptured()) continue;
        if (!port || glm::distance(i.pos, Vector2(p.x, p.z)) < glm::distance(port->pos, Vector2(p.x, p.z))) port = &i;
    }
    if (!port || !DockAt(*port)) return false;
    ++refits;
    // The order matters: trading brings the gold and goods that the upgrades use, and setting sail
    // comes last because it closes the port to both.
    Trade();
    BuyUpgrades();
    RepairAndSail();
    return true;
}

// Compares the islands with held_, the ids known from the last call, so each capture is reported
// once. Islands held by default are noted but not reported. One lost and taken again is reported
// again.
void AutoPlayer::NoteCaptures(const std::function<void(const IslandContent&)>& onCapture) {
    for (const IslandContent& i : WorldContent::Get().islands) {
        IslandCapturable* c = IslandCapturable::GetIslandById(i.id);
        const bool was = std::find(held_.begin(), held_.end(), i.id) != held_.end();
        if (c && c->IsCaptured() && !was) {
            held_.push_back(i.id);
            if (onCapture && !i.capturedByDefault) onCapture(i);
        } else if (c && !c->IsCaptured() && was) {
            held_.erase(std::find(held_.begin(), held_.end(), i.id));   // lost to a raid
        }
    }
}

void AutoPlayer::Play(double seconds, const std::function<void(const IslandContent&)>& onCapture) {
    // Turns the duration into a moment on the Played() clock, which the inner loops compare with
    // as well.
    budget = Played() + seconds;
    held_.clear();
    // What is held already goes in first, so that onCapture tells only of islands taken during
    // this play.
    for (const IslandContent& i : WorldContent::Get().islands)
        if (IslandCapturable* c = IslandCapturable::GetIslandById(i.id); c && c->IsCaptured()) held_.push_back(i.id);
    Step();
    while (Played() < budget && !AllHeld()) {
        TakeRewardsOffered();
        if (Dead()) {
            ComeBackIfSunk();   // back in port at 1 hit point: into the dock before anything else
            Refit();
            continue;
        }
        if (const IslandContent* raided = RaidTarget()) {
            // What was taken is held: sail to the raided island and sink the raiders.
            SailTo(raided->pos.x + raided->parking.x, raided->pos.y + raided->parking.y);
            Fight(60.0, kRetreatHull);
            NoteCaptures(onCapture);
            // Without this the next round could send a badly damaged ship straight back to the
            // same raid.
            if (HullFraction() < kRetreatHull) Refit();
            continue;
        }
        // A ship still in port must go through Refit even when whole, since that is what sets
        // sail.
        if (HullFraction() < kRefitHull || Docked()) Refit();
        const IslandContent* next = NearestEnemyIsland(Home().pos);
        if (!next) break;
        Attack(*next, kAttackSeconds, kRetreatHull);
        TakeRewardsOffered();
        NoteCaptures(onCapture);
        // A sunk ship is left to the start of the next round, which brings it back to port before
        // refitting.
        if (!Dead()) Refit();   // sell the loot, buy what it pays for, mend the hull
    }
    // Catches changes since the last check, as when the loop ends right after a refit.
    NoteCaptures(onCapture);
}

}  // namespace gw
