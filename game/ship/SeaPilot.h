#pragma once
// SeaPilot: steers a ship along a SeaRoute to a goal, a frame at a time, for the autopilots
// of scripted play (sail_to, and the fight autopilot's approach).
//
// It plans when the goal is new (or has moved off the planned end), and plans again when the
// still solids round the route change (a rock zone switched on as the ship comes near) or the
// ship has drifted off its course. It keeps watch on the ship's way: a ship that gains no
// ground for a few seconds (against a ship lying still, or caught on a corner) backs off
// towards the most open water, and the next plan keeps clear of the place it stuck, so it
// tries another way round.
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "game/ship/SeaRoute.h"

namespace gw {

class SeaPilot {
public:
    SeaRoute::Settings settings;   // clearance follows the hull (SetHullSize)
    float arrive = 10.0f;          // units: within this of the goal the pilot is there

    struct Steer {
        Vector2 aim{0.0f};         // where to head now (x, z)
        float push = 1.0f;         // how far out to hold the stick, 0..1
        bool detour = false;       // the aim is not the goal itself (round something, or backing off)
        bool arrived = false;      // within `arrive` of the goal, or at the end of the water nearest it
        bool backingOff = false;
    };

    void Reset();                                  // forget the route and the watch (a new command)
    void SetHullSize(float beam, float length);    // the clearance kept from shores
    // One frame: the ship at `pos` heading `yaw` (degrees), the goal, the game time in seconds.
    Steer Step(Vector3 pos, float yaw, Vector2 goal, double now);

    const SeaRoute& route() const { return route_; }
    int plans() const { return plans_; }           // plans made since the last Reset
    int stucks() const { return stucks_; }         // times the ship was caught and backed off

private:
    void Plan(Vector2 from, Vector2 goal, double now);
    Vector2 OpenWater(Vector3 pos, float yaw) const;   // the freest direction to back off into

    SeaRoute route_;
    size_t next_ = 0;              // index of the route point steered for
    Vector2 planGoal_{0.0f};
    bool planned_ = false;
    double planAt_ = -1e9, checkAt_ = -1e9;
    std::vector<SeaRoute::Avoid> avoid_;   // where the ship stuck on this goal
    // The watch: where the ship was, every half second of game time.
    std::deque<std::pair<double, Vector2>> track_;
    double backOffUntil_ = -1.0;
    Vector2 backOffAim_{0.0f};
    int plans_ = 0, stucks_ = 0;
};

}  // namespace gw
