/*
 * Builds the dangers of the sea: the tentacle monster, the megalodon, the ambient shark, the crab
 * and the rock clusters with their chests. Register loads the shared data and puts a builder under
 * each name, while tentacle monsters are registered on request, one template per level. The
 * builders combine art, behaviour components and numbers from DangerTunables, with animation clips
 * written here as curves. Blows are joined by name: a clip switches a collider on by its object's
 * path, so object names and clip paths must agree.
 */
#include "game/templates/MonsterTemplates.h"

#include <cmath>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/core/RunContext.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ai/Factions.h"
#include "game/ai/SpawnPlace.h"
#include "game/art/MonsterArt.h"
#include "game/art/Sounds.h"
#include "game/economy/ActionDrop.h"
#include "game/economy/CargoKinds.h"
#include "game/monsters/MonsterCrab.h"
#include "game/monsters/MonsterDamager.h"
#include "game/monsters/MonsterSinking.h"
#include "game/monsters/RocksZone.h"
#include "game/monsters/Shark.h"
#include "game/monsters/SharkDamager.h"
#include "game/monsters/SharkMegaladone.h"
#include "game/monsters/TentacleMonster.h"
#include "game/monsters/TentacleMonsterItem.h"
#include "game/monsters/TreasureChest.h"
#include "game/ship/ShipParams.h"
#include "game/templates/CombatTemplates.h"
#include "game/templates/DangerTunables.h"
#include "game/templates/LootTemplates.h"

namespace gw::MonsterTemplates {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

// A wave for a looping track: amplitude a, period p seconds, phase f (radians), around mean m.
AnimationCurve Wave(float a, float p, float f, float m = 0.0f) {
    // With a 7, p 4, f 0 and m 3 the curve gives 3 at 0 s, 10 at 1 s, 3 at 2 s and -4 at 3 s. A
    // looping clip joins without a jump when its length is a whole number of periods.
    return AnimationCurve::Function([=](float t) { return m + a * std::sin(2.0f * Mathf::PI * t / p + f); }, p);
}

// A window of 1 between t0 and t1 (0 elsewhere): for switching a damager on mid-swing.
AnimationCurve Window(float t0, float t1, float length) {
    // Step keys hold their value until the next key, which gives hard edges. The times must rise:
    // Window(0.7, 0.95, 1.5) is 0 up to 0.7 s, 1 up to 0.95 s and 0 to the end.
    return AnimationCurve{{0.0f, 0.0f, Ease::Step}, {t0, 1.0f, Ease::Step}, {t1, 0.0f, Ease::Step}, {length, 0.0f}};
}

// A custom track that switches the collider on the part on while its value is above 0.5.
void ColliderTrack(AnimationClip& clip, const std::string& path, AnimationCurve curve) {
    clip.Custom(path, "hit", [](GameObject& part, float v) {
        // The state is compared first, so SetEnabled runs on a change and not at each sample of
        // the curve.
        for (Collider* c : part.GetComponents<Collider>())
            if (c->enabled() != (v > 0.5f)) c->SetEnabled(v > 0.5f);
    }, std::move(curve));
}

// The hurting volume a swing carries: a trigger ahead of its part, switched on by the clip.
MonsterDamager* Damager(GameObject& owner, const char* name, Vector3 centre, Vector3 size, float damage,
                        DamageReciever* monster) {
    // The name is half of a contract: the strike clips look this child up as "Hit" (tentacle,
    // head) or "Strike" (crab), directly under the object that has the Animator. Renaming one side
    // alone leaves the trigger off.
    GameObject* hit = GameObject::Create(name, &owner.transform());
    hit->SetLayer(Layers::Monsters);
    auto* box = hit->AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.isTrigger = true;
        b.center = centre;
        b.size = size;
    });
    // Off from the start, or the trigger could hurt whatever is near before the first swing
    // reaches its window.
    box->SetEnabled(false);
    return hit->AddComponent<MonsterDamager>([&](MonsterDamager& d) {
        d.damage = damage;
        d.ownerDmgReciever = monster;
        d.clipDamaged = Sounds::Explosion();
    });
}

// The foam around a risen part. It does not start by itself; the system is handed to
// TentacleMonsterItem as its trail. At 14 particles a second living at most 1.8 s, about 25 are
// alive at once, well under the limit of 48.
ParticleSettings Foam() {
    ParticleSettings s;
    s.looping = true;
    s.playOnAwake = false;
    s.duration = 1.0f;
    s.lifetime = {1.0f, 1.8f};
    s.speed = {1.5f, 3.5f};
    s.size = {1.2f, 2.4f};
    s.sizeOverLife = {0.6f, 1.8f};
    s.colorStart = Color(1.0f, 1.0f, 1.0f, 0.85f);
    s.colorEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    s.emissionRate = 14.0f;
    s.direction = {0.0f, 1.0f, 0.0f};
    s.spreadAngle = 80.0f;
    s.radius = 1.5f;
    s.gravity = 0.25f;
    s.maxParticles = 48;
    return s;
}

// A loot placer with its own level (the placer reads its ship parameters' hull).
ActionDrop* Loot(GameObject& on, int level) {
    // Existing ship parameters are left as they are and the level argument is then ignored, which
    // the megalodon relies on. Otherwise level 3 becomes a hull of 15.
    if (!on.GetComponent<ShipParams>())
        on.AddComponent<ShipParams>([&](ShipParams& p) { p.hull = level * 5; });
    return on.AddComponent<ActionDrop>([](ActionDrop& d) {
        d.dropCalculator = CargoKinds::LootTable("monsters");
        d.dropTemplate = LootTemplates::Cargo();
        d.dropTemplateGold = LootTemplates::Gold();
        d.dropTemplateHP = LootTemplates::Repair();
        d.hpModIcon = "icon_repair";
    });
}

// --- the tentacle monster ---

// The states of the tentacle and of the head: idle, a strike on "attack", a flinch on "Take
// Damage" (both back to idle when done) and the death from any state.
std::shared_ptr<AnimatorController> StrikerController(const Clip& idle, const Clip& strike, const Clip& hit, const Clip& die) {
    // "attack" and "Take Damage" are answered from Idle alone, so a hit does not cut a strike
    // short, nor a strike a flinch. Die has no transition out, so it is final.
    auto c = AnimatorController::Create();
    c->State("Idle", idle).State("Strike", strike).State("Hit", hit).State("Die", die);
    c->Trigger("attack").Trigger("Take Damage").Trigger("Die");
    c->FromAnyState("Die").If("Die").Duration(0.2f);
    c->Transition("Idle", "Strike").If("attack").Duration(0.15f);
    c->Transition("Strike", "Idle").ExitTime(1.0f).Duration(0.3f);
    c->Transition("Idle", "Hit").If("Take Damage").Duration(0.08f);
    c->Transition("Hit", "Idle").ExitTime(1.0f).Duration(0.2f);
    return c;
}

// Makes one clip set for an arm of nested joints: path(2) is "Tentacle/J0/J1/J2". Each joint's
// turn adds to those below it, so small angles add up to a large bend at the tip. The segment
// count must be the one the art is built with.
std::shared_ptr<AnimatorController> TentacleController(int segments) {
    auto path = [](int k) {
        std::string p = "Tentacle";
        for (int i = 0; i <= k; ++i) p += "/J" + std::to_string(i);
        return p;
    };
    // The idle clip lasts 4 s, the same as the period of its waves, so the loop has no seam.
    Clip idle = AnimationClip::Create("tentacle idle", 4.0f, true);
    Clip strike = AnimationClip::Create("tentacle strike", 1.5f);
    Clip hit = AnimationClip::Create("tentacle hit", 0.5f);
    Clip die = AnimationClip::Create("tentacle die", 2.2f);
    for (int k = 0; k < segments; ++k) {
        const float fk = static_cast<float>(k);
        const std::string p = path(k);
        // Curling slowly, each joint a little behind the one below.
        idle->Track(p, AnimProperty::RotationX, Wave(7.0f, 4.0f, 0.6f * fk, k > 0 ? 3.0f : 0.0f));
        // The phase grows by 0.9 radians per joint, so the sideways sway travels along the arm
        // instead of swinging it as one stiff piece.
        idle->Track(p, AnimProperty::RotationZ, Wave(5.0f, 4.0f, 1.7f + 0.9f * fk));
        // Rear back, then slam forward onto the target and lift again.
        const float back = k == 0 ? -14.0f : -6.0f, slam = k == 0 ? 36.0f : 10.0f;
        // Turns add up along the chain: with five segments the slam reaches 36 + 4 * 10 = 76
        // degrees at the tip, after rearing back by 14 + 4 * 6 = 38.
        strike->Track(p, AnimProperty::RotationX,
                      AnimationCurve{{0.0f, 0.0f, Ease::InOutSine}, {0.45f, back, Ease::InQuad}, {0.75f, slam, Ease::OutQuad},
                                     {1.0f, slam * 0.9f, Ease::InOutSine}, {1.5f, 0.0f}});
        hit->Track(p, AnimProperty::RotationX,
                   AnimationCurve{{0.0f, 0.0f, Ease::OutQuad}, {0.12f, k == 0 ? -12.0f : -5.0f, Ease::InOutSine}, {0.5f, 0.0f}});
        hit->Track(p, AnimProperty::RotationZ, Wave(6.0f, 0.25f, fk));
        die->Track(p, AnimProperty::RotationX,
                   AnimationCurve{{0.0f, 0.0f, Ease::OutQuad}, {0.3f, -18.0f, Ease::InOutSine}, {0.9f, 24.0f + 3.0f * fk, Ease::OutBounce},
                                  {2.2f, 16.0f + 4.0f * fk}});
        // sin(fk) gives the joints uneven twists (0, about 10, about 11, about 2 degrees for the
        // first four), so the arm crumples irregularly before they all settle at 6.
        die->Track(p, AnimProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {0.4f, 12.0f * std::sin(fk)}, {2.2f, 6.0f}});
    }
    // The window opens just before the slam's lowest point at 0.75 s and closes as the arm starts
    // to lift. Moving the strike keys means moving these times too.
    ColliderTrack(*strike, "Hit", Window(0.7f, 0.95f, 1.5f));
    return StrikerController(idle, strike, hit, die);
}

// The head's counterpart of TentacleController, with the same four clips and the same controller,
// but moving one body and two lids instead of a chain of joints.
std::shared_ptr<AnimatorController> HeadController() {
    Clip idle = AnimationClip::Create("head idle", 3.0f, true);
    idle->Track("Head/Body", AnimProperty::ScaleY, Wave(0.035f, 3.0f, 0.0f, 1.0f));
    idle->Track("Head/Body", AnimProperty::RotationZ, Wave(3.0f, 3.0f, 1.0f));
    // A lid scale of 0.05 is an open eye and 1 a shut one. The eyes stay open for 2.55 s, shut at
    // 2.65 s and are open again at 2.75 s, once per 3 s loop.
    const AnimationCurve blink{{0.0f, 0.05f, Ease::Step}, {2.55f, 0.05f}, {2.65f, 1.0f}, {2.75f, 0.05f}, {3.0f, 0.05f}};
    idle->Track("Head/Body/LidL", AnimProperty::ScaleY, blink);
    idle->Track("Head/Body/LidR", AnimProperty::ScaleY, blink);
    Clip strike = AnimationClip::Create("head strike", 1.4f);
    strike->Track("Head/Body", AnimProperty::RotationX,
                  AnimationCurve{{0.0f, 0.0f, Ease::InOutSine}, {0.4f, -12.0f, Ease::InQuad}, {0.7f, 24.0f, Ease::OutQuad},
                                 {1.0f, 18.0f, Ease::InOutSine}, {1.4f, 0.0f}});
    // The body lunges 4 units forward at the same 0.7 s at which it is bent down furthest, and the
    // collider window below is set around that moment.
    strike->Track("Head/Body", AnimProperty::PositionZ,
                  AnimationCurve{{0.0f, 0.0f, Ease::InQuad}, {0.7f, 4.0f, Ease::InOutSine}, {1.4f, 0.0f}});
    ColliderTrack(*strike, "Hit", Window(0.65f, 0.9f, 1.4f));
    Clip hit = AnimationClip::Create("head hit", 0.5f);
    hit->Track("Head/Body", AnimProperty::RotationX, AnimationCurve{{0.0f, 0.0f, Ease::OutQuad}, {0.1f, -10.0f}, {0.5f, 0.0f}});
    // The eyes are squeezed shut from the first frame and open over the last 0.15 s, ending at the
    // 0.05 that the idle clip starts from.
    hit->Track("Head/Body/LidL", AnimProperty::ScaleY, AnimationCurve{{0.0f, 1.0f}, {0.35f, 1.0f}, {0.5f, 0.05f}});
    hit->Track("Head/Body/LidR", AnimProperty::ScaleY, AnimationCurve{{0.0f, 1.0f}, {0.35f, 1.0f}, {0.5f, 0.05f}});
    Clip die = AnimationClip::Create("head die", 2.5f);
    die->Track("Head/Body", AnimProperty::RotationX, AnimationCurve{{0.0f, 0.0f, Ease::InOutSine}, {2.5f, 34.0f}});
    die->Track("Head/Body", AnimProperty::RotationZ, AnimationCurve{{0.0f, 0.0f, Ease::OutBounce}, {1.5f, 22.0f}, {2.5f, 22.0f}});
    die->Track("Head/Body/LidL", AnimProperty::ScaleY, AnimationCurve{{0.0f, 0.05f}, {0.5f, 1.0f}});
    die->Track("Head/Body/LidR", AnimProperty::ScaleY, AnimationCurve{{0.0f, 0.05f}, {0.5f, 1.0f}});
    return StrikerController(idle, strike, hit, die);
}

// The controllers are shared by the tentacle monsters of all levels: nothing in the clips depends
// on the level, and the segment count comes from the common tuning.
struct TentacleAssets {
    std::shared_ptr<AnimatorController> tentacle, head;
};

// Returned by reference, so the controllers that BuildTentacleMonster stores here are found again
// by the next build instead of being made anew.
TentacleAssets& Assets() { return RunState<TentacleAssets>(); }

// Level counts from 1, which gives the plain tuning values; level 3 adds two steps of hit points
// and damage.
void BuildTentacleMonster(GameObject& root, int level) {
    const TentacleTuning& t = DangerTunables::Get().tentacle;
    TentacleAssets& a = Assets();
    if (!a.tentacle) a.tentacle = TentacleController(t.segments);
    if (!a.head) a.head = HeadController();
    const float lv = static_cast<float>(level - 1);
    // The monster component comes before its limbs, because each limb's damager and
    // TentacleMonsterItem keep a pointer to it.
    auto* m = root.AddComponent<TentacleMonster>([&](TentacleMonster& mo) {
        mo.monsterFaction = Factions::Find("sea_monsters");
        mo.defaultHP = t.hp + t.hpPerLevel * lv;
        mo.protection = t.protection;
        mo.agroRadius = t.agroRadius;
        mo.tentacleRadiusX = t.ringRadius.x;
        mo.tentacleRadiusZ = t.ringRadius.y;
        mo.minY = t.minY;
        mo.maxY = t.maxY;
        mo.deathMinY = t.deathMinY;
        mo.spawnTime = t.spawnTime;
        mo.spawnHeadDelay = t.spawnHeadDelay;
        mo.spawnHeadTime = t.spawnHeadTime;
        mo.frontDistance = t.frontDistance;
    });
    CombatTemplates::AddScreenBar(root, *m);
    const float damage = t.tentacleDamage + t.damagePerLevel * lv;
    // Turns a bare object with art into a working limb: body trigger, animator, strike volume,
    // foam and the item that runs it. Tentacles and the head differ just in the arguments.
    auto part = [&](GameObject& go, float radius, float height, const std::shared_ptr<AnimatorController>& ctrl,
                    float hitWidth, float hitDamage) {
        go.SetLayer(Layers::Monsters);
        // The limb starts at minY, the low end of the range that the monster is given as well.
        go.transform().SetLocalPosition({0.0f, t.minY, 0.0f});
        go.AddComponent<CircleCollider>([&](CircleCollider& c) {
            c.isTrigger = true;
            c.radius = radius;
            c.height = height;
            // Lifted by half its height, so the collider stands on the limb's origin and reaches
            // up to the length of the art.
            c.center = {0.0f, height * 0.5f, 0.0f};
        });
        go.AddComponent<Animator>([&](Animator& an) { an.controller = ctrl; });
        // The hurt of a strike lands ahead of the part, where the slam comes down.
        const float reach = t.attackDist;
        // The -maxY cancels the limb's height once it has risen to maxY, so the box is then
        // centred 1 above the root's level. Along z it covers 0.15 to 0.95 of the reach: for an
        // attack distance of 20, from 3 to 19.
        Damager(go, "Hit", {0.0f, -t.maxY + 1.0f, reach * 0.55f}, {hitWidth, 8.0f, reach * 0.8f}, hitDamage, m);
        GameObject* wake = GameObject::Create("Wake", &go.transform());
        // The same cancelling: with the limb at maxY, the foam sits at the root's level and not at
        // the limb's origin.
        wake->transform().SetLocalPosition({0.0f, -t.maxY, 0.0f});
        auto* ps = wake->AddComponent<ParticleSystem>([](ParticleSystem& p) { p.settings = Foam(); });
        return go.AddComponent<TentacleMonsterItem>([&](TentacleMonsterItem& i) {
            i.monster = m;
            i.psTrail = ps;
            i.angularSpeed = t.angularSpeed;
            i.attackDist = t.attackDist;
            i.attackTrigger = "attack";
            i.attackTimeout = t.attackTimeout;
            i.takeDamageAnimationTimeout = t.takeDamageTimeout;
        });
    };
    for (int i = 0; i < t.tentacles; ++i) {
        GameObject* go = GameObject::Create("Tentacle" + std::to_string(i), &root.transform());
        TentacleParts art = MonsterArt::BuildTentacle(&go->transform(), t.segments, t.segmentLength, t.baseRadius);
        // The art is built first because its length sets the collider's height. The body trigger
        // is 0.8 wider than the base of the arm.
        m->tentacles.push_back(part(*go, t.baseRadius + 0.8f, art.length, a.tentacle, 6.0f, damage));
    }
    GameObject* head = GameObject::Create("Head", &root.transform());
    MonsterHeadParts art = MonsterArt::BuildMonsterHead(&head->transform(), t.headSize);
    m->head = part(*head, t.headSize * 0.95f, art.height, a.head, t.headSize * 1.6f, t.headDamage + t.damagePerLevel * lv);
    // The loot has a child of its own, so the ship parameters that Loot adds stay off the
    // monster's root.
    GameObject* drop = GameObject::Create("Loot", &root.transform());
    // The level is capped at 15, a hull of 75. With a base of 3 and 2 per level, a monster of
    // level 8 would come to 17 and gets 15.
    m->dropSpawner = Loot(*drop, std::min(15, t.lootLevel + t.lootLevelPerLevel * (level - 1)));
}

// --- the megalodon and the ambient shark ---

std::shared_ptr<AnimatorController> SharkController(bool withJaw, float period) {
    // One function serves both sharks. Without a jaw there is a single endless swim and no
    // parameters; with one, the bool "Attack" switches between cruising and charging.
    Clip swim = AnimationClip::Create("shark swim", period, true);
    swim->Track("Model/Tail", AnimProperty::RotationY, Wave(22.0f, period, 0.0f));
    // Half a turn of phase against the tail, so the body swings left while the tail swings right.
    swim->Track("Model/Body", AnimProperty::RotationY, Wave(4.0f, period, Mathf::PI));
    auto c = AnimatorController::Create();
    if (!withJaw) {
        c->State("Swim", swim);
        return c;
    }
    // The wave is twice as long as the clip, so the clip covers its first half: the jaw opens from
    // 2 to 4 degrees and is back at 2 when the loop restarts.
    swim->Track("Model/Jaw", AnimProperty::RotationX, Wave(2.0f, period * 2.0f, 0.0f, 2.0f));
    // "Jaw" is the part that turns, "Jaws" the object with the bite collider. The attack clip does
    // nothing but hold that collider on, so this track is what ends the bite when the shark
    // returns to swimming.
    ColliderTrack(*swim, "Model/Jaws", AnimationCurve::Constant(0.0f));
    Clip attack = AnimationClip::Create("shark attack", period * 0.5f, true);
    attack->Track("Model/Tail", AnimProperty::RotationY, Wave(30.0f, period * 0.5f, 0.0f));
    attack->Track("Model/Body", AnimProperty::RotationY, Wave(5.0f, period * 0.5f, Mathf::PI));
    // The mouth stays wide, between 26 and 38 degrees, and snaps once per clip, which is half as
    // long as the swim and so beats twice as fast.
    attack->Track("Model/Jaw", AnimProperty::RotationX, Wave(6.0f, period * 0.5f, 0.0f, 32.0f));
    ColliderTrack(*attack, "Model/Jaws", AnimationCurve::Constant(1.0f));   // the jaws bite only in a charge
    c->State("Swim", swim).State("Attack", attack).Bool("Attack");
    c->Transition("Swim", "Attack").If("Attack").Duration(0.3f);
    c->Transition("Attack", "Swim").IfNot("Attack").Duration(0.4f);
    return c;
}

// Builds one object that serves for all the tuned kinds: the kind's values are stored in
// sharkTypes, and the subscriptions below repaint it, drop its loot and sink it.
void BuildMegalodon(GameObject& root) {
    const MegalodonTuning& t = DangerTunables::Get().megalodon;
    root.SetLayer(Layers::Monsters);
    // Must be there before Loot is called further down, which would otherwise add parameters with
    // a hull of 0.
    root.AddComponent<ShipParams>();
    SharkParts art = MonsterArt::BuildShark(&root.transform(), t.length, true);
    root.AddComponent<BoxCollider>([&](BoxCollider& b) {
        b.isTrigger = true;
        // Narrower and shorter than the model: a length of 20 gives a box 6.4 wide and 18 long.
        b.size = {t.length * 0.32f, 6.0f, t.length * 0.9f};
        b.center = {0.0f, -0.5f, 0.0f};
    });
    art.jaws->SetLayer(Layers::Monsters);
    auto* jaws = art.jaws->AddComponent<CircleCollider>([&](CircleCollider& c) {
        c.isTrigger = true;
        c.radius = t.length * 0.17f;
        c.height = 6.0f;
    });
    // Agrees with the swim clip, so the mouth does not bite before the animator has run.
    jaws->SetEnabled(false);
    auto* bite = art.jaws->AddComponent<SharkDamager>([&](SharkDamager& d) { d.pushForce = t.pushForce; });
    auto* anim = root.AddComponent<Animator>([](Animator& a) { a.controller = SharkController(true, 1.1f); });
    std::vector<SharkType> kinds;
    for (const MegalodonKind& k : t.kinds) {
        // One material per kind, made once here and reused each time that kind is summoned.
        auto mat = Material::Create(k.tint, "megalodon");
        kinds.push_back(SharkType{k.prob, mat, k.damage, k.level, k.scale, k.minDistance});
    }
    auto* s = root.AddComponent<SharkMegaladone>([&](SharkMegaladone& m) {
        m.animator = anim;
        m.sharkModel = art.model;
        // The model must have a child named "Body" with a renderer; the swim and attack clips
        // address the same part by that name.
        m.sharkRenderer = art.model->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
        m.monsterFaction = Factions::Find("sea_monsters");
        m.sharkDamager = bite;
        m.sharkTypes = std::move(kinds);
        m.targetRadius = t.targetRadius;
        m.spawnRadius = t.spawnRadius;
        m.flyHeight = t.flyHeight;
        m.swimSpeed = t.swimSpeed;
        m.man = t.turnSpeed;
        m.playersSafeRadius = t.playersSafeRadius;
        m.attackTimeout = t.attackTimeout;
        m.idleLifeTime = t.idleLifeTime;
    });
    // Set late because the two point at each other: the shark takes the damager when it is
    // created, so the damager can learn its owner only afterwards.
    bite->ownerDmgReciever = s;
    Ref<SharkMegaladone> ref(s);
    // The handlers hold Refs and test them before use, since either object may be gone by the time
    // the event fires.
    bite->onDamaged.Subscribe([ref] {
        if (ref) ref->OnDamaged();
    });
    CombatTemplates::AddScreenBar(root, *s);
    auto* sink = root.AddComponent<MonsterSinking>([](MonsterSinking& k) {
        k.destroyWhenSunk = false;   // summoned again later
        k.depth = 10.0f;
    });
    auto* drop = Loot(root, 0);   // the kind sets the ship parameters on the root: its level is the loot's
    Ref<MonsterSinking> sinkRef(sink);
    Ref<ActionDrop> dropRef(drop);
    // The loot is placed before sinking starts, while the shark is still where it died.
    s->onDeath.Subscribe([dropRef, sinkRef] {
        if (dropRef) dropRef->PlaceDrop();
        if (sinkRef) sinkRef->Sink();
    });
    // Healed to full: it was just switched on with a new kind, whose material tints every part.
    Ref<GameObject> model(art.model);
    // The value is taken as a share of full health, so hits below 1 return at once. Before a kind
    // has been chosen there is no material to apply and the parts keep their own.
    s->onHPModified.Subscribe([ref, model](float h) {
        if (h < 1.0f || !ref || !model || !ref->sharkType || !ref->sharkType->material) return;
        for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true)) r->material = ref->sharkType->material;
    });
    TemplateFlags::KeepInactive(root);   // hidden until summoned
}

// Scenery that hunts fish: it gets no collider, damager or loot, and its model is built without
// the jaw, which must match the flag given to SharkController.
void BuildShark(GameObject& root) {
    const SharkTuning& t = DangerTunables::Get().sharks;
    SharkParts art = MonsterArt::BuildShark(&root.transform(), t.length, false);
    (void)art;
    auto* anim = root.AddComponent<Animator>([](Animator& a) { a.controller = SharkController(false, 1.4f); });
    root.AddComponent<Shark>([&](Shark& s) {
        s.speed = t.speed;
        s.walkZone = t.walkZone;
        s.huntingZone = t.huntingZone;
        // A mask with the fish layer's bit set, not the layer's number.
        s.layerFlock = Layers::Mask(Layers::Fish);
        s.animator = anim;
    });
}

// --- the crab ---

std::shared_ptr<AnimatorController> CrabController(const CrabParts& parts, float attackLength) {
    // Gives "Body/LegL0", "Body/LegR0" and so on, the names that BuildCrab writes on the legs.
    auto legPath = [](bool left, int i) { return std::string("Body/") + (left ? "LegL" : "LegR") + std::to_string(i); };
    const int legs = static_cast<int>(parts.legsLeft.size());
    Clip idle = AnimationClip::Create("crab idle", 2.4f, true);
    Clip walk = AnimationClip::Create("crab walk", 0.8f, true);
    Clip fight = AnimationClip::Create("crab fight", 1.6f, true);
    Clip fightWalk = AnimationClip::Create("crab fight walk", 0.8f, true);
    Clip attack = AnimationClip::Create("crab attack", attackLength);
    Clip hit = AnimationClip::Create("crab hit", 0.5f);
    // The track sets the body's height outright, so the wave swings around the height the art was
    // built with; around 0 the body would drop to the root's origin.
    for (Clip c : {idle, walk, fight, fightWalk, attack, hit})
        c->Track("Body", AnimProperty::PositionY, Wave(0.12f, c->length, 0.0f, parts.body->transform().localPosition().y));
    for (int i = 0; i < legs; ++i)
        for (bool left : {true, false}) {
            // Neighbouring legs are 2.1 radians apart, about a third of a cycle, and the two legs
            // of a pair are half a cycle apart, so one swings forward while the other swings back.
            const float ph = static_cast<float>(i) * 2.1f + (left ? 0.0f : Mathf::PI);
            for (Clip c : {walk, fightWalk}) {
                c->Track(legPath(left, i), AnimProperty::RotationY, Wave(18.0f, c->length, ph));
                // The lift runs a quarter of a cycle (1.57 radians) ahead of the swing, so the
                // foot moves round a loop rather than back and forth along a line.
                c->Track(legPath(left, i), AnimProperty::RotationZ, Wave(10.0f, c->length, ph + 1.57f));
            }
            idle->Track(legPath(left, i), AnimProperty::RotationZ, Wave(3.0f, idle->length, ph));
        }
    // Claws: low and calm, raised in a fight, brought down hard in an attack.
    for (bool left : {true, false}) {
        const std::string arm = left ? "Body/ArmL" : "Body/ArmR", claw = arm + (left ? "/ClawL" : "/ClawR");
        // Mirrors the turns around y, so one set of numbers opens and closes both claws
        // symmetrically.
        const float side = left ? 1.0f : -1.0f;
        idle->Track(arm, AnimProperty::RotationX, Wave(4.0f, idle->length, left ? 0.0f : 1.0f, 10.0f));
        walk->Track(arm, AnimProperty::RotationX, Wave(6.0f, walk->length, 0.0f, 6.0f));
        for (Clip c : {fight, fightWalk}) {
            c->Track(arm, AnimProperty::RotationX, Wave(6.0f, c->length, left ? 0.0f : 1.4f, -28.0f));
            c->Track(claw, AnimProperty::RotationY, Wave(12.0f, c->length * 0.5f, 0.0f, side * 8.0f));
        }
        // Starts at -28, the middle of the raised fighting pose. For a length of 1.1 s the claws
        // are highest at about 0.39 s and lowest at about 0.61 s.
        attack->Track(arm, AnimProperty::RotationX,
                      AnimationCurve{{0.0f, -28.0f, Ease::InQuad}, {attackLength * 0.35f, -50.0f, Ease::InCubic},
                                     {attackLength * 0.55f, 30.0f, Ease::OutQuad}, {attackLength, -20.0f}});
        attack->Track(arm, AnimProperty::RotationY,
                      AnimationCurve{{0.0f, 0.0f}, {attackLength * 0.35f, side * -20.0f}, {attackLength * 0.55f, side * 12.0f},
                                     {attackLength, 0.0f}});
        attack->Track(claw, AnimProperty::RotationY,
                      AnimationCurve{{0.0f, side * 8.0f}, {attackLength * 0.4f, side * 30.0f}, {attackLength * 0.56f, 0.0f},
                                     {attackLength, side * 8.0f}});
        hit->Track(arm, AnimProperty::RotationX, AnimationCurve{{0.0f, -28.0f}, {0.12f, -55.0f}, {0.5f, -28.0f}});
    }
    hit->Track("Body", AnimProperty::RotationZ, AnimationCurve{{0.0f, 0.0f}, {0.1f, 8.0f}, {0.3f, -5.0f}, {0.5f, 0.0f}});
    // For 1.1 s the volume is on from about 0.50 to 0.77 s, around the moment the claws come down.
    // Its times scale with attackLength like the keys above.
    ColliderTrack(*attack, "Strike", Window(attackLength * 0.45f, attackLength * 0.7f, attackLength));

    auto c = AnimatorController::Create();
    c->State("Idle", idle).State("Walk", walk).State("Fight", fight).State("FightWalk", fightWalk);
    c->State("Attack", attack).State("Hit", hit);
    c->Bool("stateFight").Bool("walk").Trigger("attack").Trigger("takeDamage");
    // Hit and Attack can start from any state and both end in Fight; the bools then lead on from
    // there, for example to Idle if the crab has calmed down meanwhile.
    c->FromAnyState("Hit").If("takeDamage").Duration(0.05f);
    c->FromAnyState("Attack").If("attack").Duration(0.1f);
    c->Transition("Attack", "Fight").ExitTime(1.0f).Duration(0.2f);
    c->Transition("Hit", "Fight").ExitTime(1.0f).Duration(0.2f);
    // Between the four ways of standing and walking, by the two bools.
    const char* names[] = {"Idle", "Walk", "Fight", "FightWalk"};
    for (int from = 0; from < 4; ++from)
        for (int to = 0; to < 4; ++to) {
            if (from == to) continue;
            // Twelve transitions, each with a condition on both bools, so one state fits any pair
            // of values. From Idle with both set, the crab goes straight to FightWalk without
            // passing through Walk or Fight.
            AnimatorTransition& tr = c->Transition(names[from], names[to]).Duration(0.25f);
            const bool walking = to == 1 || to == 3, fighting = to >= 2;
            if (walking) tr.If("walk");
            else tr.IfNot("walk");
            if (fighting) tr.If("stateFight");
            else tr.IfNot("stateFight");
        }
    return c;
}

// Unlike the other monsters here, the crab is a solid body with mass and drag. The art, the leg
// names, the controller and the crab component must come in this order, since each uses the one
// before.
void BuildCrab(GameObject& root) {
    const CrabTuning& t = DangerTunables::Get().crab;
    root.SetLayer(Layers::Monsters);
    root.AddComponent<Rigidbody>([&](Rigidbody& r) {
        r.mass = t.mass;
        r.drag = t.drag;
        r.angularDrag = 5.0f;
        // Bumps can push the crab but not spin it.
        r.freezeRotation = true;
    });
    root.AddComponent<CircleCollider>([&](CircleCollider& c) {
        c.radius = t.size * 0.45f;
        c.height = 6.0f;
        c.center = {0.0f, 1.0f, 0.0f};
    });
    CrabParts art = MonsterArt::BuildCrab(&root.transform(), t.size);
    // The clips find the legs by these names. Both sides must have the same number of legs, as the
    // left side's count is used for both.
    for (size_t i = 0; i < art.legsLeft.size(); ++i) {
        art.legsLeft[i]->name = "LegL" + std::to_string(i);
        art.legsRight[i]->name = "LegR" + std::to_string(i);
    }
    auto* anim = root.AddComponent<Animator>([&](Animator& a) { a.controller = CrabController(art, 1.1f); });
    auto* crab = root.AddComponent<MonsterCrab>([&](MonsterCrab& c) {
        c.monsterFaction = Factions::Find("sea_monsters");
        c.defaultHP = t.hp;
        c.protection = t.protection;
        c.agroRadius = t.agroRadius;
        c.guardRadius = t.guardRadius;
        c.damageRadius = t.damageRadius;
        c.attackTimeout = t.attackTimeout;
        c.takeDamageTimeout = t.takeDamageTimeout;
        c.velocity = t.velocity;
        c.man = t.turnSpeed;
        c.animator = anim;
    });
    // The claws come down over the ground ahead, up to the crab's reach.
    Damager(root, "Strike", {0.0f, 1.0f, t.damageRadius * 0.55f}, {t.size * 1.1f, 6.0f, t.damageRadius * 0.9f},
            t.clawDamage, crab);
    CombatTemplates::AddScreenBar(root, *crab);
    auto* sink = root.AddComponent<MonsterSinking>([](MonsterSinking& k) { k.depth = 8.0f; });
    auto* drop = Loot(root, t.lootLevel);
    Ref<MonsterSinking> sinkRef(sink);
    Ref<ActionDrop> dropRef(drop);
    Ref<MonsterCrab> crabRef(crab);
    // The rock zone is looked up among the crab's parents at the moment of death and told that its
    // guardian is gone; a crab outside a zone skips that step. Sinking comes last.
    crab->onDeath.Subscribe([dropRef, sinkRef, crabRef] {
        if (dropRef) dropRef->PlaceDrop();
        if (crabRef)
            if (RocksZone* z = crabRef->GetComponentInParent<RocksZone>()) z->SetIsMonsterKilled(true);
        if (sinkRef) sinkRef->Sink();
    });
}

// --- rock zones ---

void BuildRocksLayout(GameObject& root, int layout) {
    const RockZoneTuning& t = DangerTunables::Get().rockZones;
    std::vector<Vector3> centres;
    std::vector<float> radii, tops;
    // Higher layouts are denser: layout 3 has six rocks more than layout 0.
    const int count = t.rockCount + layout * 2;
    MonsterArt::BuildRocks(&root.transform(), 17u + static_cast<uint32_t>(layout) * 7919u, t.rocksRadius, count, &centres,
                           &radii, &tops);
    // The solid bodies are objects of their own, apart from the drawn rocks, and follow the
    // centres, radii and tops that BuildRocks filled in. The three lists are read with one index
    // and must be equally long.
    GameObject* solid = GameObject::Create("Solid", &root.transform());
    for (size_t i = 0; i < centres.size(); ++i) {
        GameObject* go = GameObject::Create("Rock", &solid->transform());
        go->SetLayer(Layers::Islands);
        go->transform().SetLocalPosition(centres[i]);
        // From under the water up to the drawn spire's top: the camera keeps above it and in sight past it.
        const float bottom = -6.0f;
        go->AddComponent<CircleCollider>([&](CircleCollider& c) {
            c.radius = radii[i];
            // For a top of 10 the cylinder is 16 high and its middle lies at 2, so it runs from -6
            // to 10.
            c.height = tops[i] - bottom;
            c.center = Vector3(0.0f, (tops[i] + bottom) * 0.5f, 0.0f);
        });
    }
    // Spawn places in open water just off the cluster, where a ship can reach the treasure
    // thrown around them: beyond the outermost rock, on the first sides free of rocks.
    float rim = 0.0f;
    // The distance from the origin to the farthest edge of a rock; it stays 0 when there are no
    // rocks.
    for (size_t i = 0; i < centres.size(); ++i) rim = std::max(rim, glm::length(centres[i]) + radii[i]);
    // One place in even layouts, two in odd ones.
    const int places = 1 + layout % 2;
    int made = 0;
    for (int k = 0; k < 24 && made < places; ++k) {
        // Steps of 2.4 radians, about 137 degrees, put successive tries on quite different sides;
        // layout 1 tries 1.3 and then 3.7. The layout term turns the first try from one layout to
        // the next.
        const float a = static_cast<float>(layout) * 1.3f + static_cast<float>(k) * 2.4f;
        // No rock reaches past the rim, so a point on this ring is at least 14 from each rock's
        // edge, and the test below asks for more than 12. Keep the two numbers in step when
        // changing either.
        const Vector3 p(std::sin(a) * (rim + 14.0f), 0.0f, std::cos(a) * (rim + 14.0f));
        bool free = true;
        for (size_t i = 0; i < centres.size() && free; ++i) free = glm::length(p - centres[i]) > radii[i] + 12.0f;
        if (!free) continue;
        GameObject* place = GameObject::Create("SpawnPlace" + std::to_string(made), &root.transform());
        place->transform().SetLocalPosition(p);
        ChestParts chest = MonsterArt::BuildChest(&place->transform());
        chest.root->AddComponent<TreasureChest>([&](TreasureChest& c) { c.lid = chest.lid; });
        // Set up by hand and not through Loot, which would use the monsters' table and add ship
        // parameters.
        auto* drop = place->AddComponent<ActionDrop>([&](ActionDrop& d) {
            d.dropCalculator = CargoKinds::LootTable(t.treasureLoot);   // a find, not a fight: its own table
            d.dropTemplate = LootTemplates::Cargo();
            d.dropTemplateGold = LootTemplates::Gold();
            d.dropTemplateHP = LootTemplates::Repair();
            d.hpModIcon = "icon_repair";
        });
        place->AddComponent<SpawnPlace>([&](SpawnPlace& s) {
            s.actionDrop = drop;
            s.minZoneIndex = t.minGuardianIndex;
            // The guardian is found by name, so the crab must be registered before a layout is
            // built.
            s.monsterDefender = Templates::Find(kCrab);
        });
        ++made;
    }
}

}  // namespace

// Registers the level's template at the first request and finds it by name afterwards. The level
// is captured by value, since the builder may run after this call has returned.
const Template* TentacleMonsterTemplate(int level) {
    const std::string name = "tentacle_monster_" + std::to_string(level);
    if (const Template* t = Templates::Find(name)) return t;
    return &Templates::Register(name, [level](GameObject& root) { BuildTentacleMonster(root, level); });
}

// Wraps any index into range, negative ones too: the remainder in C++ keeps the sign, so with four
// layouts -1 gives -1, then 3. The layouts must have been registered by then.
const Template* RocksLayout(int i) {
    return Templates::Find("rocks_layout_" + std::to_string(((i % kLayouts) + kLayouts) % kLayouts));
}

// Call it before asking for templates. The data is loaded first because the builders read the
// tuning, the loot tables and the factions.
void Register() {
    DangerTunables::EnsureLoaded();
    CargoKinds::EnsureLoaded();
    Factions::EnsureLoaded();
    CombatTemplates::Register();
    Templates::Register(kMegalodon, BuildMegalodon);
    Templates::Register(kShark, BuildShark);
    Templates::Register(kCrab, BuildCrab);
    // Comes after the crab, which BuildRocksLayout looks up. The index is captured by value, so
    // each builder keeps its own layout number.
    for (int i = 0; i < kLayouts; ++i)
        Templates::Register("rocks_layout_" + std::to_string(i), [i](GameObject& root) { BuildRocksLayout(root, i); });
}

}  // namespace gw::MonsterTemplates
