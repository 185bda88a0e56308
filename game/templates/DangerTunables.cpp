/*
 * Reads the numbers for fishing and the sea's dangers from JSON into one DangerTunables per run
 * and hands out a read-only reference to it. Load goes through the file section by section,
 * holding each number to its bounds and comparing the pairs that must be in order. It fills a
 * local copy, and the per-run state changes only after the last check has passed. EnsureLoaded
 * loads on first use and Get calls it, so readers need no set-up call, but a ContentError can
 * reach them from that first use.
 */
#include "game/templates/DangerTunables.h"

#include "engine/core/RunContext.h"
#include "game/core/Content.h"
#include "game/economy/CargoKinds.h"

namespace gw {
namespace {

// loaded stays false until a Load has got through to its end, so EnsureLoaded tries again after a
// failure.
struct DangerState {
    bool loaded = false;
    DangerTunables t;
};

using nlohmann::json;
constexpr const char* F = DangerTunables::kFile;

// Readers bound to the file, for a section at `p`.
struct Section {
    // A reference into the parsed document, not a copy, so the root json must outlive the Section.
    // In Load the root is a local that lives to the end of the function.
    const json& obj;
    std::string p;
    float Num(const char* key, float lo, float hi) const { return Content::Float(obj, key, {lo, hi}, F, p); }
    int Int(const char* key, int lo, int hi) const { return Content::Int(obj, key, {lo, hi}, F, p); }
};
// The key serves twice: it finds the object, and it becomes the path prefix in later errors, so a
// bad hp under "crab" is reported with its section.
Section Sub(const json& root, const char* key) { return {Content::Field(root, key, F, ""), key}; }

// Throws only when hi is below lo; equal values pass, so a range may shrink to a single value.
void OrderedPair(float lo, float hi, const std::string& field, const char* what) {
    if (hi < lo) throw ContentError(F, field, what);
}

}  // namespace

// Does not look at loaded, so a direct call reads the file again. If a check throws, the local t
// is dropped and the state keeps what it had before.
void DangerTunables::Load() {
    json root = Content::LoadFile(F);
    DangerTunables t;

    const Section f = Sub(root, "fishing");
    t.fishing.boostCost = f.Int("boostCost", 0, 1000000);
    t.fishing.netShowSpeed = f.Num("netShowSpeed", 0.05f, 100.0f);
    t.fishing.netHideSpeed = f.Num("netHideSpeed", 0.05f, 100.0f);
    t.fishing.popupHeight = f.Num("popupHeight", 0.0f, 100.0f);
    t.fishing.zoneHeight = f.Num("zoneHeight", 1.0f, 500.0f);

    const Section m = Sub(root, "tentacleMonster");
    TentacleTuning& tm = t.tentacle;
    tm.hp = m.Num("hp", 1.0f, 1e6f);
    tm.hpPerLevel = m.Num("hpPerLevel", 0.0f, 1e6f);
    tm.protection = m.Num("protection", 0.0f, 10000.0f);
    tm.agroRadius = m.Num("agroRadius", 1.0f, 1000.0f);
    tm.tentacles = m.Int("tentacles", 1, 16);
    tm.ringRadius = Content::Vec2(m.obj, "ringRadius", {0.0f, 500.0f}, F, m.p);
    tm.minY = m.Num("minY", -200.0f, 0.0f);
    tm.maxY = m.Num("maxY", -200.0f, 50.0f);
    tm.deathMinY = m.Num("deathMinY", -200.0f, 50.0f);
    // The two ranges overlap, so each value can be valid alone and the pair still upside down:
    // minY -3 with maxY -24 passes both range checks and is stopped here, while -24 with -3 goes
    // through.
    OrderedPair(tm.minY, tm.maxY, "tentacleMonster.maxY", "must not be below minY");
    tm.spawnTime = m.Num("spawnTime", 0.05f, 60.0f);
    tm.spawnHeadDelay = m.Num("spawnHeadDelay", 0.0f, 60.0f);
    tm.spawnHeadTime = m.Num("spawnHeadTime", 0.05f, 60.0f);
    tm.frontDistance = m.Num("frontDistance", 0.0f, 500.0f);
    tm.segments = m.Int("segments", 2, 12);
    tm.segmentLength = m.Num("segmentLength", 0.2f, 50.0f);
    tm.baseRadius = m.Num("baseRadius", 0.1f, 20.0f);
    tm.headSize = m.Num("headSize", 0.5f, 50.0f);
    tm.attackDist = m.Num("attackDist", 0.5f, 500.0f);
    tm.attackTimeout = m.Num("attackTimeout", 0.1f, 600.0f);
    tm.angularSpeed = m.Num("angularSpeed", 1.0f, 3600.0f);
    tm.takeDamageTimeout = m.Num("takeDamageTimeout", 0.0f, 600.0f);
    tm.tentacleDamage = m.Num("tentacleDamage", 0.0f, 10000.0f);
    tm.headDamage = m.Num("headDamage", 0.0f, 10000.0f);
    tm.damagePerLevel = m.Num("damagePerLevel", 0.0f, 10000.0f);
    tm.lootLevel = m.Int("lootLevel", 0, 15);
    tm.lootLevelPerLevel = m.Int("lootLevelPerLevel", 0, 15);

    const Section z = Sub(root, "monsterZones");
    MonsterZoneTuning& mz = t.monsterZones;
    mz.radiusZone = z.Num("radiusZone", 1.0f, 10000.0f);
    mz.radiusAttack = z.Num("radiusAttack", 1.0f, 10000.0f);
    OrderedPair(mz.radiusAttack, mz.radiusZone, "monsterZones.radiusZone", "must not be below radiusAttack");
    mz.pointsPerFrame = z.Int("pointsPerFrame", 1, 1000);
    mz.quietMin = z.Int("quietMin", 0, 86400);
    mz.quietMax = z.Int("quietMax", 0, 86400);
    // The casts lose nothing: both values are capped at 86400, and a float holds whole numbers
    // exactly up to 16777216.
    OrderedPair(static_cast<float>(mz.quietMin), static_cast<float>(mz.quietMax), "monsterZones.quietMax",
                "must not be below quietMin");
    mz.restartAfterKill = Content::BoolOr(z.obj, "restartAfterKill", true, F, z.p);
    // The reader below takes a fallback colour, so a missing mistColor has to be caught first.
    // This makes the field required, unlike restartAfterKill above.
    if (!Content::Has(z.obj, "mistColor")) throw ContentError(F, "monsterZones.mistColor", "missing");
    mz.mistColor = Content::ColorOr(z.obj, "mistColor", mz.mistColor, F, z.p);

    const Section g = Sub(root, "megalodon");
    MegalodonTuning& mg = t.megalodon;
    mg.summonMin = g.Int("summonMin", 1, 86400);
    mg.summonMax = g.Int("summonMax", 1, 86400);
    OrderedPair(static_cast<float>(mg.summonMin), static_cast<float>(mg.summonMax), "megalodon.summonMax",
                "must not be below summonMin");
    mg.homeDistance = g.Num("homeDistance", 0.0f, 100000.0f);
    mg.length = g.Num("length", 1.0f, 200.0f);
    mg.targetRadius = g.Num("targetRadius", 1.0f, 1000.0f);
    mg.spawnRadius = g.Num("spawnRadius", 0.0f, 1000.0f);
    mg.flyHeight = g.Num("flyHeight", -100.0f, 100.0f);
    mg.swimSpeed = g.Num("swimSpeed", 0.1f, 500.0f);
    mg.turnSpeed = g.Num("turnSpeed", 1.0f, 3600.0f);
    mg.playersSafeRadius = g.Num("playersSafeRadius", 0.0f, 1000.0f);
    mg.attackTimeout = g.Num("attackTimeout", 0.1f, 3600.0f);
    mg.idleLifeTime = g.Num("idleLifeTime", 1.0f, 36000.0f);
    mg.pushForce = g.Num("pushForce", 0.0f, 100000.0f);
    const json& kinds = Content::Array(g.obj, "kinds", F, g.p);
    // Checked before the loop, so an overlong list is refused before any kind is read.
    if (kinds.size() > 16) throw ContentError(F, "megalodon.kinds", "at most 16 kinds");
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Section k{kinds[i], Content::Index("megalodon.kinds", i)};
        // A fresh object for each element: a kind without a tint falls back to the struct's white,
        // not to the tint of the kind before it.
        MegalodonKind kind;
        kind.prob = k.Num("prob", 0.0f, 1e6f);
        kind.minDistance = k.Num("minDistance", 0.0f, 100000.0f);
        kind.tint = Content::ColorOr(k.obj, "tint", kind.tint, F, k.p);
        kind.damage = k.Num("damage", 0.0f, 10000.0f);
        kind.level = k.Int("level", 0, 15);
        kind.scale = k.Num("scale", 0.1f, 10.0f);
        mg.kinds.push_back(kind);
    }

    const Section s = Sub(root, "sharks");
    t.sharks.count = s.Int("count", 0, 64);
    t.sharks.length = s.Num("length", 0.5f, 100.0f);
    t.sharks.speed = s.Num("speed", 0.0f, 200.0f);
    t.sharks.walkZone = s.Num("walkZone", 1.0f, 100000.0f);
    t.sharks.huntingZone = s.Num("huntingZone", 0.0f, 10000.0f);

    const Section c = Sub(root, "crab");
    CrabTuning& cr = t.crab;
    cr.hp = c.Num("hp", 1.0f, 1e6f);
    cr.protection = c.Num("protection", 0.0f, 10000.0f);
    cr.agroRadius = c.Num("agroRadius", 0.0f, 1000.0f);
    cr.guardRadius = c.Num("guardRadius", 0.0f, 1000.0f);
    cr.damageRadius = c.Num("damageRadius", 0.1f, 1000.0f);
    cr.attackTimeout = c.Num("attackTimeout", 0.1f, 600.0f);
    cr.takeDamageTimeout = c.Num("takeDamageTimeout", 0.0f, 600.0f);
    cr.velocity = c.Num("velocity", 0.0f, 10000.0f);
    cr.turnSpeed = c.Num("turnSpeed", 1.0f, 3600.0f);
    cr.mass = c.Num("mass", 0.01f, 10000.0f);
    cr.drag = c.Num("drag", 0.0f, 100.0f);
    cr.size = c.Num("size", 0.5f, 100.0f);
    cr.clawDamage = c.Num("clawDamage", 0.0f, 10000.0f);
    cr.lootLevel = c.Int("lootLevel", 0, 15);

    const Section r = Sub(root, "rockZones");
    RockZoneTuning& rz = t.rockZones;
    rz.radiusActive = r.Num("radiusActive", 1.0f, 100000.0f);
    rz.radiusInactive = r.Num("radiusInactive", 1.0f, 100000.0f);
    // The defaults 450 and 550 leave a band of 100 between the two radii; equal radii pass and
    // leave none.
    OrderedPair(rz.radiusActive, rz.radiusInactive, "rockZones.radiusInactive", "must not be below radiusActive");
    rz.zonesPerFrame = r.Int("zonesPerFrame", 1, 1000);
    rz.refreshTime = r.Int("refreshTime", 1, 86400 * 30);
    rz.minGuardianIndex = r.Int("minGuardianIndex", 0, 100000);
    rz.rocksRadius = r.Num("rocksRadius", 2.0f, 1000.0f);
    rz.rockCount = r.Int("rockCount", 1, 32);
    rz.treasureLoot = Content::String(r.obj, "treasureLoot", F, r.p);
    // The loot tables must be loaded before the lookup below. Resolving the name here turns a
    // misspelt table into a content error at load instead of a failed lookup later in the game.
    CargoKinds::EnsureLoaded();
    if (!CargoKinds::LootTable(rz.treasureLoot))
        throw ContentError(F, "rockZones.treasureLoot", "no loot table '" + rz.treasureLoot + "' in cargo.json");

    // Reached only when every check has passed. loaded is set last, after the values are in place.
    DangerState& st = RunState<DangerState>();
    st.t = std::move(t);
    st.loaded = true;
}

void DangerTunables::EnsureLoaded() {
    if (!RunState<DangerState>().loaded) Load();
}

// The reference points into the run's state, which Load overwrites, so do not keep pointers to
// elements of megalodon.kinds across a reload.
const DangerTunables& DangerTunables::Get() {
    EnsureLoaded();
    return RunState<DangerState>().t;
}

}  // namespace gw
