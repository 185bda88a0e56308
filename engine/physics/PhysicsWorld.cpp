#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace gw {
namespace {

using PhysicsUnits::kFromBox2D;
using PhysicsUnits::kToBox2D;
b2Vec2 ToB2(float x, float z) { return b2Vec2(x * kToBox2D, z * kToBox2D); }


float YawOf(const Transform& t) { return Vec::Yaw(t.forward()); }

// Yaw θ (degrees, clockwise from +z) to Box2D angle (radians, counter-clockwise from +x).
float ToB2Angle(float yawDeg) { return (90.0f - yawDeg) * Mathf::Deg2Rad; }
float FromB2Angle(float angle) { return 90.0f - angle * Mathf::Rad2Deg; }

// A world point in the frame of a body at bodyPos facing bodyYaw: x forward, y left.
b2Vec2 ToBodyLocal(const Vector3& p, const Vector3& bodyPos, float bodyYaw) {
    float s = std::sin(bodyYaw * Mathf::Deg2Rad), c = std::cos(bodyYaw * Mathf::Deg2Rad);
    float dx = p.x - bodyPos.x, dz = p.z - bodyPos.z;
    float fwd = dx * s + dz * c;     // along (sin, cos)
    float left = -(dx * c - dz * s); // against right = (cos, -sin)
    return b2Vec2(fwd * kToBox2D, left * kToBox2D);
}

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

bool ExtentsOverlap(const Collider& a, const Collider& b) { return a.MinY() <= b.MaxY() && b.MinY() <= a.MaxY(); }

bool Usable(const Collider* c) { return c && c->isActiveAndEnabled(); }

// Takes p out of a list in which each element keeps its own slot (the member `slot`): the last
// element moves into the hole, so a removal costs the same however long the list is.
template <typename T>
void RemoveFromSlot(std::vector<T*>& list, T& p, int T::*slot) {
    const int i = p.*slot;
    if (i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)] == &p) {
        list[static_cast<size_t>(i)] = list.back();
        list[static_cast<size_t>(i)]->*slot = i;
        list.pop_back();
    }
    p.*slot = -1;
}

// Whether two shapes overlap; two circles (a ball and a zone, most of the tests) by their
// centres' distance rather than Box2D's general distance routine.
bool ShapesOverlap(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb) {
    if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_circle) {
        const auto* ca = static_cast<const b2CircleShape*>(a);
        const auto* cb = static_cast<const b2CircleShape*>(b);
        const b2Vec2 d = b2Mul(xa, ca->m_p) - b2Mul(xb, cb->m_p);
        const float r = ca->m_radius + cb->m_radius + 10.0f * b2_epsilon;   // as Box2D counts touching
        return d.LengthSquared() < r * r;
    }
    return b2TestOverlap(a, 0, b, 0, xa, xb);
}

}  // namespace

struct PendingCollision {
    Ref<Collider> a, b;
    Vector3 point{0.0f};
    Vector3 relVel{0.0f};    // b's velocity minus a's
};

struct PhysicsWorld::Impl : public b2ContactFilter, public b2ContactListener {
    PhysicsWorld* owner = nullptr;
    std::vector<PendingCollision> collided;
    std::vector<b2Fixture*> candidates;
    struct KinEntry {
        b2AABB box;
        Collider* c;
        const b2Transform* xf;
    };
    std::vector<KinEntry> kinematic;   // scratch of the kinematic sweep

    // The pieces that move (fixtures of dynamic bodies, static colliders that have moved),
    // hashed by cell once a step. A cannon ball tests these against the cells it covers,
    // and the pieces that never move from a list it keeps until it leaves a box around it:
    // a query of Box2D's whole tree per ball and step, mostly walking past big zones and
    // island pieces, cost more than the rest of the step.
    // The table has at least twice as many buckets as entries, so a ball over open water
    // mostly finds an empty bucket instead of the pieces of some far cell hashed with its
    // own; each entry carries its piece's box, so most misses are rejected without reading
    // the fixture or its collider (scattered over the heap).
    static constexpr float kCell = 3.2f;            // Box2D units (32 world units)
    static constexpr uint32_t kMinBuckets = 1024;
    static constexpr int kMaxCells = 16;            // a piece wider than this goes in `wide`
    struct Entry {
        b2AABB box;
        b2Fixture* f;
    };
    uint32_t bucketMask = kMinBuckets - 1;
    std::vector<uint32_t> start;                    // bucket count + 1 offsets into `moving`
    std::vector<Entry> moving;
    std::vector<std::pair<uint32_t, b2Fixture*>> placed;   // scratch: bucket and piece
    std::vector<Entry> wide;
    static int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }
    uint32_t Bucket(int cx, int cy) const {
        return (static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cy) * 19349663u) & bucketMask;
    }
    void BuildMoving(const std::vector<b2Fixture*>& pieces) {
        placed.clear();
        wide.clear();
        size_t cells = 0;
        for (b2Fixture* f : pieces) {
            const b2AABB& box = f->GetAABB(0);
            const int x0 = CellOf(box.lowerBound.x), x1 = CellOf(box.upperBound.x);
            const int y0 = CellOf(box.lowerBound.y), y1 = CellOf(box.upperBound.y);
            const int n = (x1 - x0 + 1) * (y1 - y0 + 1);
            if (n <= kMaxCells) cells += static_cast<size_t>(n);
        }
        uint32_t buckets = kMinBuckets;
        while (buckets < 2 * cells) buckets *= 2;
        bucketMask = buckets - 1;
        for (b2Fixture* f : pieces) {
            const b2AABB& box = f->GetAABB(0);
            const int x0 = CellOf(box.lowerBound.x), x1 = CellOf(box.upperBound.x);
            const int y0 = CellOf(box.lowerBound.y), y1 = CellOf(box.upperBound.y);
            if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
                wide.push_back(Entry{box, f});
                continue;
            }
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y) placed.push_back({Bucket(x, y), f});
        }
        start.assign(buckets + 1, 0);
        for (auto& [b, f] : placed) ++start[b + 1];
        for (uint32_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
        moving.resize(placed.size());
        for (auto& [b, f] : placed) moving[start[b]++] = Entry{f->GetAABB(0), f};
        for (uint32_t b = buckets; b > 0; --b) start[b] = start[b - 1];
        start[0] = 0;
    }
    // Visits the moving pieces whose box overlaps `box` (each once per cell it shares).
    template <typename F>
    void VisitMoving(const b2AABB& box, F&& visit) const {
        const int x0 = CellOf(box.lowerBound.x), x1 = CellOf(box.upperBound.x);
        const int y0 = CellOf(box.lowerBound.y), y1 = CellOf(box.upperBound.y);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) {
                const uint32_t b = Bucket(x, y);
                for (uint32_t i = start[b]; i < start[b + 1]; ++i)
                    if (b2TestOverlap(box, moving[i].box)) visit(moving[i].f);
            }
        for (const Entry& e : wide)
            if (b2TestOverlap(box, e.box)) visit(e.f);
    }
    std::vector<b2Fixture*> pieces;                 // scratch of the build
    // Box2D's touching contacts with a sensor, kept from its begin and end reports, so a
    // step collects its trigger pairs without walking every contact of the world.
    std::vector<b2Contact*> sensorTouching;

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider* a = ColliderOf(fa);
        const Collider* b = ColliderOf(fb);
        if (!a || !b || a == b) return false;
        return owner->LayersCollide(a->gameObject().layer(), b->gameObject().layer());
    }
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) {
            sensorTouching.push_back(contact);
            return;
        }
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b || !ExtentsOverlap(*a, *b)) return;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        PendingCollision pc;
        pc.a = a;
        pc.b = b;
        float y = a->transform().position().y;
        pc.point = Vector3(wm.points[0].x * kFromBox2D, y, wm.points[0].y * kFromBox2D);
        b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(wm.points[0]);
        b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(wm.points[0]);
        pc.relVel = Vector3(vb.x - va.x, 0.0f, vb.y - va.y) * kFromBox2D;
        collided.push_back(std::move(pc));
    }
    void EndContact(b2Contact* contact) override {
        // Also called for a touching contact that Box2D destroys with its fixture or body.
        if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
        auto it = std::find(sensorTouching.begin(), sensorTouching.end(), contact);
        if (it == sensorTouching.end()) return;
        *it = sensorTouching.back();
        sensorTouching.pop_back();
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Solid colliders at different heights (a ball above a rock) pass each other.
        const Collider* a = ColliderOf(contact->GetFixtureA());
        const Collider* b = ColliderOf(contact->GetFixtureB());
        if (a && b && !ExtentsOverlap(*a, *b)) contact->SetEnabled(false);
    }
};

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    world_->SetContactFilter(impl_.get());
    world_->SetContactListener(impl_.get());
    world_->SetAllowSleeping(true);
    // Ships are slow and cannon balls are kinematic triggers tested by overlap, so no body
    // needs the (costly) time-of-impact pass.
    world_->SetContinuousPhysics(false);
    for (uint32_t& m : layerMatrix_) m = 0xFFFFFFFFu;
}

PhysicsWorld::~PhysicsWorld() {
    // Components outlive the world only while the scene tears down; forget their handles.
    for (Rigidbody* rb : bodies_) {
        rb->body_ = nullptr;
        rb->index_ = -1;
        rb->attached_.clear();
    }
    for (Collider* c : colliders_) {
        c->queryIndex_ = -1;
        c->staticIndex_ = -1;
        for (b2Shape* shape : c->shapes_) delete shape;
        c->shapes_.clear();
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->inWorld_ = false;
        c->index_ = -1;
    }
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
}

PhysicsWorld* PhysicsWorld::Active() { return &SceneManager::GetActiveScene().System<PhysicsWorld>(); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// --- bodies and colliders ---------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.body_) return;
    Transform& t = rb.transform();
    Vector3 p = t.position();
    float yaw = YawOf(t);
    b2BodyDef def;
    def.type = rb.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = ToB2(p.x, p.z);
    def.angle = ToB2Angle(yaw);
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    def.fixedRotation = rb.freezeRotation;
    def.bullet = false;
    rb.body_ = world_->CreateBody(&def);
    rb.lastPos_ = p;
    rb.lastYaw_ = yaw;
    rb.synced_ = false;
    rb.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    // Colliders already in the world as static pieces now move with the body.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>()) {
        if (c->inWorld_ && c->GetComponentInParent<Rigidbody>() == &rb) {
            RemoveCollider(*c);
            AddCollider(*c);
        }
    }
    UpdateMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (!rb.body_) return;
    std::vector<Collider*> moved = rb.attached_;
    for (Collider* c : moved) RemoveCollider(*c);
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    RemoveFromSlot(bodies_, rb, &Rigidbody::index_);
    rb.force_ = Vector3(0.0f);
    rb.torque_ = 0.0f;
    // A collider left behind by a disabled body stands on its own.
    for (Collider* c : moved)
        if (c->isActiveAndEnabled() && c->gameObject().activeInHierarchy()) AddCollider(*c);
}

void PhysicsWorld::UpdateMass(Rigidbody& rb) {
    if (!rb.body_ || rb.isKinematic) return;
    rb.body_->ResetMassData();
    b2MassData md;
    rb.body_->GetMassData(&md);
    float m = rb.mass > 0.0f ? rb.mass : 1.0f;
    if (md.mass > 0.0f) {
        float k = m / md.mass;
        md.I *= k;
        md.mass = m;
    } else {
        md.mass = m;
        md.I = m;
        md.center.SetZero();
    }
    // The centre stays at the object's origin so that forces turn nothing on their own.
    md.I -= md.mass * b2Dot(md.center, md.center);
    if (md.I <= 0.0f) md.I = m;
    md.center.SetZero();
    rb.body_->SetMassData(&md);
}

namespace {
// Turns the local footprint pieces of a collider into fixtures on a body.
class FixtureBuilder : public FootprintSink {
public:
    FixtureBuilder(Collider& c, b2Body* body, const Vector3& bodyPos, float bodyYaw, std::vector<b2Fixture*>& out,
                   std::vector<b2Shape*>* queryShapes)
        : c_(c), body_(body), bodyPos_(bodyPos), bodyYaw_(bodyYaw), out_(out), queryShapes_(queryShapes) {
        Vector3 s = c.transform().lossyScale();
        scale_ = std::max(std::fabs(s.x), std::fabs(s.z));
    }
    void Circle(Vector2 centre, float radius) override {
        if (radius * scale_ * kToBox2D <= b2_linearSlop) return;
        b2CircleShape shape;
        shape.m_p = Local(centre);
        shape.m_radius = radius * scale_ * kToBox2D;
        if (queryShapes_) queryShapes_->push_back(new b2CircleShape(shape));
        else Add(shape);
    }
    void Box(Vector2 centre, Vector2 half) override {
        Vector2 pts[4] = {centre + Vector2(-half.x, -half.y), centre + Vector2(half.x, -half.y),
                          centre + Vector2(half.x, half.y), centre + Vector2(-half.x, half.y)};
        ConvexPolygon(pts, 4);
    }
    void ConvexPolygon(const Vector2* points, int count) override {
        if (count < 3 || count > b2_maxPolygonVertices) return;
        b2Vec2 v[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) v[i] = Local(points[i]);
        // Box2D refuses slivers: demand a real area and edges longer than its tolerance.
        float area = 0.0f;
        for (int i = 0; i < count; ++i) {
            const b2Vec2& a = v[i];
            const b2Vec2& b = v[(i + 1) % count];
            area += a.x * b.y - a.y * b.x;
            if (b2DistanceSquared(a, b) < 4.0f * b2_linearSlop * b2_linearSlop) return;
        }
        if (std::fabs(area) * 0.5f < 1e-3f) return;
        b2PolygonShape shape;
        shape.Set(v, count);
        if (queryShapes_) queryShapes_->push_back(new b2PolygonShape(shape));
        else Add(shape);
    }

private:
    b2Vec2 Local(Vector2 p) const {
        Vector3 world = c_.transform().TransformPoint(Vector3(p.x, c_.center.y, p.y));
        return ToBodyLocal(world, bodyPos_, bodyYaw_);
    }
    void Add(const b2Shape& shape) {
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1.0f;
        fd.friction = c_.friction;
        fd.restitution = 0.0f;
        fd.isSensor = c_.isTrigger;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c_);
        out_.push_back(body_->CreateFixture(&fd));
    }
    Collider& c_;
    b2Body* body_;
    Vector3 bodyPos_;
    float bodyYaw_;
    std::vector<b2Fixture*>& out_;
    std::vector<b2Shape*>* queryShapes_;   // not null: keep shapes for queries instead of fixtures
    float scale_ = 1.0f;
};
}  // namespace

void PhysicsWorld::AttachFixtures(Collider& c, b2Body* body, const Vector3& bodyPos, float bodyYaw) {
    bool queryOnly = body->GetType() == b2_kinematicBody;
    FixtureBuilder builder(c, body, bodyPos, bodyYaw, c.fixtures_, queryOnly ? &c.shapes_ : nullptr);
    c.BuildFootprint(builder);
}

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.inWorld_) return;
    c.serial_ = ++nextSerial_;
    Rigidbody* rb = c.GetComponentInParent<Rigidbody>();
    if (rb && rb->body_) {
        c.rigidbody_ = rb;
        Transform& bt = rb->transform();
        AttachFixtures(c, rb->body_, bt.position(), YawOf(bt));
        rb->attached_.push_back(&c);
        if (rb->isKinematic) {
            c.queryIndex_ = static_cast<int>(queryColliders_.size());
            queryColliders_.push_back(&c);
        }
        UpdateMass(*rb);
    } else {
        c.rigidbody_ = nullptr;
        Transform& t = c.transform();
        Vector3 p = t.position();
        float yaw = YawOf(t);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(p.x, p.z);
        def.angle = ToB2Angle(yaw);
        b2Body* body = world_->CreateBody(&def);
        c.ownBody_ = body;
        c.staticIndex_ = static_cast<int>(staticColliders_.size());
        staticColliders_.push_back(&c);
        c.lastPos_ = p;
        c.lastYaw_ = yaw;
        AttachFixtures(c, body, p, yaw);
        ++stillGeneration_;
    }
    c.inWorld_ = true;
    c.synced_ = false;
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.inWorld_) return;
    if (c.ownBody_) {
        world_->DestroyBody(static_cast<b2Body*>(c.ownBody_));
        c.ownBody_ = nullptr;
        if (!c.movedStatic_) ++stillGeneration_;
        c.movedStatic_ = false;
        RemoveFromSlot(staticColliders_, c, &Collider::staticIndex_);
    } else if (Rigidbody* rb = c.rigidbody_.get(); rb && rb->body_) {
        for (b2Fixture* f : c.fixtures_) rb->body_->DestroyFixture(f);
        UpdateMass(*rb);
    }
    c.fixtures_.clear();
    if (!c.shapes_.empty()) {
        for (b2Shape* shape : c.shapes_) delete shape;
        c.shapes_.clear();
    }
    RemoveFromSlot(queryColliders_, c, &Collider::queryIndex_);
    if (Rigidbody* rb = c.rigidbody_.get()) {
        auto& v = rb->attached_;
        v.erase(std::remove(v.begin(), v.end(), &c), v.end());
    }
    c.rigidbody_ = nullptr;
    c.inWorld_ = false;
    RemoveFromSlot(colliders_, c, &Collider::index_);
    // A collider that leaves the world leaves its pairs without an exit callback. Its serial is
    // noted (only when the last collection looked at it, so only a collider that may be in a
    // pair) and the next step drops those pairs by serial: a removal costs the same however
    // many pairs there are, and the pairs' pointers to it are never read again.
    if (c.extentStep_ == pairStep_ && pairStep_ != 0) gone_.push_back(c.serial_);
}

bool PhysicsWorld::Gone(const Pair& p) const {
    return std::binary_search(gone_.begin(), gone_.end(), p.ka) || std::binary_search(gone_.begin(), gone_.end(), p.kb);
}

size_t PhysicsWorld::touchingPairCount() const {
    if (gone_.empty()) return previous_.size();
    std::vector<uint64_t> sorted = gone_;
    std::sort(sorted.begin(), sorted.end());
    return static_cast<size_t>(std::count_if(previous_.begin(), previous_.end(), [&](const Pair& p) {
        return !std::binary_search(sorted.begin(), sorted.end(), p.ka) && !std::binary_search(sorted.begin(), sorted.end(), p.kb);
    }));
}

// --- stepping ---------------------------------------------------------------

void PhysicsWorld::SyncToBodies() {
    for (Rigidbody* rb : bodies_) {
        b2Body* b = rb->body_;
        Transform& t = rb->transform();
        // Only a Transform that went stale since the last look can have been moved from outside.
        if (!rb->synced_ || t.changeStamp() != rb->syncStamp_) {
            Vector3 p = t.position();
            float yaw = YawOf(t);
            bool moved = std::fabs(p.x - rb->lastPos_.x) > 1e-5f || std::fabs(p.z - rb->lastPos_.z) > 1e-5f ||
                         std::fabs(Mathf::DeltaAngle(yaw, rb->lastYaw_)) > 1e-4f;
            if (moved) {
                b->SetTransform(ToB2(p.x, p.z), ToB2Angle(yaw));
                // A dynamic body put somewhere new is awake, so Box2D updates its contacts.
                if (!rb->isKinematic) b->SetAwake(true);
            }
            rb->lastPos_ = p;
            rb->lastYaw_ = yaw;
            rb->syncStamp_ = t.changeStamp();
            rb->synced_ = true;
        }
        // A kinematic body carries no fixtures in Box2D's tree (its shapes are tested by our
        // own queries, which see sleeping bodies too), so unless it moves by its velocity it
        // sleeps: Box2D then skips it in its island solve, which would otherwise cost a little
        // (timers and all) for every cannon ball in flight.
        if (rb->isKinematic && b->IsAwake() && b->GetLinearVelocity().LengthSquared() == 0.0f &&
            b->GetAngularVelocity() == 0.0f)
            b->SetAwake(false);
        if (!rb->isKinematic) {
            if (rb->force_.x != 0.0f || rb->force_.z != 0.0f) b->ApplyForceToCenter(ToB2(rb->force_.x, rb->force_.z), true);
            // Box2D turns counter-clockwise; a positive yaw torque turns clockwise.
            if (rb->torque_ != 0.0f) b->ApplyTorque(-rb->torque_ * kToBox2D * kToBox2D, true);
        }
        rb->force_ = Vector3(0.0f);
        rb->torque_ = 0.0f;
    }
    for (Collider* c : staticColliders_) {
        Transform& t = c->transform();
        if (c->synced_ && t.changeStamp() == c->syncStamp_) continue;   // cannot have moved
        c->syncStamp_ = t.changeStamp();
        c->synced_ = true;
        Vector3 p = t.position();
        float yaw = YawOf(t);
        if (std::fabs(p.x - c->lastPos_.x) > 1e-5f || std::fabs(p.z - c->lastPos_.z) > 1e-5f ||
            std::fabs(Mathf::DeltaAngle(yaw, c->lastYaw_)) > 1e-4f) {
            static_cast<b2Body*>(c->ownBody_)->SetTransform(ToB2(p.x, p.z), ToB2Angle(yaw));
            c->lastPos_ = p;
            c->lastYaw_ = yaw;
            if (!c->movedStatic_) {
                c->movedStatic_ = true;   // tested as a moving piece from now on
                ++stillGeneration_;
            }
        }
    }
}

void PhysicsWorld::SyncFromBodies() {
    for (Rigidbody* rb : bodies_) {
        if (rb->isKinematic) {
            // A kinematic body may also move by its velocity.
            b2Body* b = rb->body_;
            if (b->GetLinearVelocity().LengthSquared() == 0.0f && b->GetAngularVelocity() == 0.0f) continue;
        }
        b2Body* b = rb->body_;
        if (!b->IsAwake() && !rb->isKinematic) continue;
        Transform& t = rb->transform();
        Vector3 p = t.position();
        b2Vec2 bp = b->GetPosition();
        float yaw = FromB2Angle(b->GetAngle());
        float oldYaw = YawOf(t);
        float dYaw = Mathf::DeltaAngle(oldYaw, yaw);
        Vector3 np(bp.x * kFromBox2D, p.y, bp.y * kFromBox2D);
        if (std::fabs(dYaw) > 1e-5f) t.SetPositionAndRotation(np, Quat::AngleAxis(dYaw, Vec::Up) * t.rotation());
        else if (np != p) t.SetPosition(np);
        rb->lastPos_ = np;
        rb->lastYaw_ = YawOf(t);
        rb->syncStamp_ = t.changeStamp();   // our own write: nothing to send back next step
    }
}

void PhysicsWorld::CollectTriggerPairs() {
    current_.clear();
    ++pairStep_;
    // A collider's vertical extent, worked out once a step however many pairs it is in.
    auto extent = [this](Collider& c) {
        if (c.extentStep_ != pairStep_) {
            c.extentStep_ = pairStep_;
            c.extentLo_ = c.MinY();
            c.extentHi_ = c.MaxY();
        }
    };
    auto addPair = [this, &extent](Collider* a, Collider* b) {
        if (a == b || !Usable(a) || !Usable(b)) return;
        extent(*a);
        extent(*b);
        if (a->extentLo_ > b->extentHi_ || b->extentLo_ > a->extentHi_) return;
        if (b->serial_ < a->serial_) std::swap(a, b);
        current_.push_back(Pair{a, b, a->serial_, b->serial_});
    };
    for (b2Contact* c : impl_->sensorTouching) addPair(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
    // Colliders of kinematic bodies (cannon balls) against everything in the tree: the moving
    // pieces through this step's grid, the still ones through each ball's list of those near it.
    if (!queryColliders_.empty()) {
        auto& pieces = impl_->pieces;
        pieces.clear();
        for (Rigidbody* rb : bodies_)
            if (!rb->isKinematic && rb->body_)
                for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) pieces.push_back(f);
        for (Collider* c : staticColliders_)
            if (c->movedStatic_)
                for (b2Fixture* f : c->fixtures_) pieces.push_back(f);
        impl_->BuildMoving(pieces);
    }
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*>* out;
        bool ReportFixture(b2Fixture* f) override {
            const Collider* c = ColliderOf(f);
            if (f->GetBody()->GetType() == b2_staticBody && c && !c->movedStatic_) out->push_back(f);
            return true;
        }
    } query;
    // The box round all of a query collider's shapes (it has at least one).
    auto boundsOf = [](const Collider& c, const b2Transform& xf) {
        b2AABB all;
        c.shapes_[0]->ComputeAABB(&all, xf, 0);
        for (size_t k = 1; k < c.shapes_.size(); ++k) {
            b2AABB b;
            c.shapes_[k]->ComputeAABB(&b, xf, 0);
            all.Combine(b);
        }
        return all;
    };
    constexpr float kNearMargin = 0.4f;   // Box2D units (4 world units): a ball re-lists every few steps
    // The same pass lists the kinematic boxes for the sweep below.
    auto& ks = impl_->kinematic;
    ks.clear();
    for (Collider* qc : queryColliders_) {
        Rigidbody* rb = qc->rigidbody_.get();
        if (!rb || !rb->body_ || !Usable(qc) || qc->shapes_.empty()) continue;
        const b2Transform& xf = rb->body_->GetTransform();
        int layer = -1;   // read from the object only when a piece is near
        const b2AABB all = boundsOf(*qc, xf);
        ks.push_back(Impl::KinEntry{all, qc, &xf});
        b2AABB near;
        near.lowerBound.Set(qc->nearBox_[0], qc->nearBox_[1]);
        near.upperBound.Set(qc->nearBox_[2], qc->nearBox_[3]);
        if (qc->nearGeneration_ != stillGeneration_ || !near.Contains(all)) {
            near.lowerBound = all.lowerBound - b2Vec2(kNearMargin, kNearMargin);
            near.upperBound = all.upperBound + b2Vec2(kNearMargin, kNearMargin);
            qc->nearBox_[0] = near.lowerBound.x, qc->nearBox_[1] = near.lowerBound.y;
            qc->nearBox_[2] = near.upperBound.x, qc->nearBox_[3] = near.upperBound.y;
            qc->nearGeneration_ = stillGeneration_;
            qc->nearStill_.clear();
            query.out = &qc->nearStill_;
            world_->QueryAABB(&query, near);
        }
        // The box first: it rejects most pieces before their collider is read.
        auto test = [&](b2Fixture* o) {
            if (!b2TestOverlap(all, o->GetAABB(0))) return;
            Collider* other = ColliderOf(o);
            if (!other || other == qc) return;
            if (!qc->isTrigger && !o->IsSensor()) return;
            if (layer < 0) layer = qc->gameObject().layer();
            if (!LayersCollide(layer, other->gameObject().layer())) return;
            for (b2Shape* shape : qc->shapes_)
                if (ShapesOverlap(shape, xf, o->GetShape(), o->GetBody()->GetTransform())) {
                    addPair(qc, other);
                    return;
                }
        };
        for (b2Fixture* o : qc->nearStill_) test(o);
        impl_->VisitMoving(all, test);
    }
    // Kinematic against kinematic (a ball and a kinematic target): sort and sweep on x.
    std::sort(ks.begin(), ks.end(), [](const Impl::KinEntry& a, const Impl::KinEntry& b) {
        return a.box.lowerBound.x < b.box.lowerBound.x;
    });
    for (size_t i = 0; i < ks.size(); ++i) {
        for (size_t j = i + 1; j < ks.size() && ks[j].box.lowerBound.x <= ks[i].box.upperBound.x; ++j) {
            const auto& a = ks[i];
            const auto& b = ks[j];
            if (a.box.upperBound.y < b.box.lowerBound.y || b.box.upperBound.y < a.box.lowerBound.y) continue;
            if (!a.c->isTrigger && !b.c->isTrigger) continue;
            if (a.c->rigidbody_.get() == b.c->rigidbody_.get()) continue;
            if (!LayersCollide(a.c->gameObject().layer(), b.c->gameObject().layer())) continue;
            bool touch = false;
            for (b2Shape* sa : a.c->shapes_) {
                for (b2Shape* sb : b.c->shapes_)
                    if (ShapesOverlap(sa, *a.xf, sb, *b.xf)) {
                        touch = true;
                        break;
                    }
                if (touch) break;
            }
            if (touch) addPair(a.c, b.c);
        }
    }
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
}

void PhysicsWorld::PhysicsStep(float dt) {
    SyncToBodies();
    world_->Step(dt, 8, 3);
    SyncFromBodies();
    CollectTriggerPairs();
    // Compare with the previous step's pairs (both sorted). A pair of a collider removed since
    // is passed over: it exits quietly, and its pointer may no longer be good.
    entered_.clear();
    exited_.clear();
    std::sort(gone_.begin(), gone_.end());
    const bool anyGone = !gone_.empty();
    size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j < previous_.size() && anyGone && Gone(previous_[j])) {
            ++j;
        } else if (j >= previous_.size() || (i < current_.size() && current_[i] < previous_[j])) {
            entered_.push_back(PendingPair{current_[i].a, current_[i].b});
            ++i;
        } else if (i >= current_.size() || previous_[j] < current_[i]) {
            exited_.push_back(PendingPair{previous_[j].a, previous_[j].b});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    gone_.clear();
    std::swap(previous_, current_);   // current_ is scratch until the next collection
}

namespace {
template <typename F>
void SendToObject(GameObject* obj, F&& call) {
    if (!obj) return;
    Ref<GameObject> keep(obj);
    const auto& comps = obj->components();
    for (size_t k = 0; k < comps.size(); ++k) {
        if (!keep || !obj->activeInHierarchy()) return;
        Component* comp = comps[k].get();
        if (comp && comp->enabled()) call(*comp);
    }
}

// Each side hears of the other on its collider's object and, if different, its body's object.
template <typename F>
void SendToSide(Collider* self, F&& call) {
    GameObject* own = &self->gameObject();
    Rigidbody* rb = self->attachedRigidbody();
    GameObject* bodyObj = rb ? &rb->gameObject() : nullptr;
    SendToObject(own, call);
    if (bodyObj && bodyObj != own) SendToObject(bodyObj, call);
}
}  // namespace

void PhysicsWorld::DispatchContacts() {
    if (entered_.empty() && exited_.empty() && impl_->collided.empty()) return;
    // Callbacks may add or remove colliders; work on this step's lists only.
    std::vector<PendingPair> exits, enters;
    exits.swap(exited_);
    enters.swap(entered_);
    std::vector<PendingCollision> hits;
    hits.swap(impl_->collided);
    for (auto& p : exits) {
        if (p.a && p.b) SendToSide(p.a.get(), [&](Component& c) { if (p.b) c.OnTriggerExit(*p.b); });
        if (p.a && p.b) SendToSide(p.b.get(), [&](Component& c) { if (p.a) c.OnTriggerExit(*p.a); });
    }
    for (auto& p : enters) {
        if (p.a && p.b) SendToSide(p.a.get(), [&](Component& c) { if (p.b) c.OnTriggerEnter(*p.b); });
        if (p.a && p.b) SendToSide(p.b.get(), [&](Component& c) { if (p.a) c.OnTriggerEnter(*p.a); });
    }
    for (auto& h : hits) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? h.a.get() : h.b.get();
            Collider* other = side == 0 ? h.b.get() : h.a.get();
            if (!self || !other) continue;
            Collision col;
            col.collider = other;
            col.gameObject = &other->gameObject();
            col.rigidbody = other->attachedRigidbody();
            col.point = Vector3(h.point.x, self->transform().position().y, h.point.z);
            col.relativeVelocity = side == 0 ? h.relVel : -h.relVel;
            SendToSide(self, [&](Component& c) { c.OnCollisionEnter(col); });
        }
    }
    // Keep the capacity for the next step.
    exits.clear();
    enters.clear();
    hits.clear();
    if (exited_.empty()) exited_.swap(exits);
    if (entered_.empty()) entered_.swap(enters);
    if (impl_->collided.empty()) impl_->collided.swap(hits);
}

// --- queries ----------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float length, uint32_t mask,
                           RaycastHit* hit) {
    Vector3 d = Vec::Normalized(direction);
    if (length <= 0.0f || d == Vector3(0.0f)) return false;
    float horiz = std::sqrt(d.x * d.x + d.z * d.z);
    RaycastHit best;
    bool found = false;
    if (horiz * length < 1e-4f) {
        // A vertical ray: which footprints hold the point, within the ray's height span.
        float y0 = origin.y, y1 = origin.y + d.y * length;
        float lo = std::min(y0, y1), hi = std::max(y0, y1);
        struct Query : b2QueryCallback {
            std::vector<b2Fixture*>* out;
            bool ReportFixture(b2Fixture* f) override {
                out->push_back(f);
                return true;
            }
        } query;
        impl_->candidates.clear();
        query.out = &impl_->candidates;
        b2AABB box;
        b2Vec2 at = ToB2(origin.x, origin.z);
        box.lowerBound.Set(at.x - 1e-4f, at.y - 1e-4f);
        box.upperBound.Set(at.x + 1e-4f, at.y + 1e-4f);
        world_->QueryAABB(&query, box);
        for (b2Fixture* f : impl_->candidates) {
            Collider* c = ColliderOf(f);
            if (!Usable(c) || !((mask >> (c->gameObject().layer() & 31)) & 1u)) continue;
            if (!f->TestPoint(at)) continue;
            if (c->MaxY() < lo || c->MinY() > hi) continue;
            float entryY = d.y < 0 ? std::min(y0, c->MaxY()) : std::max(y0, c->MinY());
            float dist = std::fabs(entryY - y0);
            if (!found || dist < best.distance) {
                found = true;
                best.collider = c;
                best.distance = dist;
                best.point = Vector3(origin.x, entryY, origin.z);
                best.normal = d.y < 0 ? Vec::Up : -Vec::Up;
            }
        }
    } else {
        struct Cast : b2RayCastCallback {
            Vector3 origin, dir;
            float length = 0;
            uint32_t mask = 0;
            RaycastHit* best = nullptr;
            bool* found = nullptr;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                Collider* c = ColliderOf(f);
                if (!Usable(c) || !((mask >> (c->gameObject().layer() & 31)) & 1u)) return -1.0f;
                float dist = fraction * length;
                float y = origin.y + dir.y * dist;
                if (y < c->MinY() || y > c->MaxY()) return -1.0f;
                *found = true;
                best->collider = c;
                best->distance = dist;
                best->point = Vector3(point.x * kFromBox2D, y, point.y * kFromBox2D);
                best->normal = Vector3(normal.x, 0.0f, normal.y);
                return fraction;
            }
        } cast;
        cast.origin = origin;
        cast.dir = d;
        cast.length = length;
        cast.mask = mask;
        cast.best = &best;
        cast.found = &found;
        b2Vec2 p1 = ToB2(origin.x, origin.z), p2 = ToB2(origin.x + d.x * length, origin.z + d.z * length);
        world_->RayCast(&cast, p1, p2);
    }
    if (found && hit) *hit = best;
    return found;
}

int PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, uint32_t mask, std::vector<Collider*>& out) {
    out.clear();
    b2CircleShape circle;
    circle.m_p = ToB2(centre.x, centre.z);
    circle.m_radius = std::max(radius, 1e-4f) * kToBox2D;
    b2Transform identity;
    identity.SetIdentity();
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*>* out;
        bool ReportFixture(b2Fixture* f) override {
            out->push_back(f);
            return true;
        }
    } query;
    impl_->candidates.clear();
    query.out = &impl_->candidates;
    b2AABB box;
    box.lowerBound = ToB2(centre.x - radius, centre.z - radius);
    box.upperBound = ToB2(centre.x + radius, centre.z + radius);
    world_->QueryAABB(&query, box);
    for (b2Fixture* f : impl_->candidates) {
        Collider* c = ColliderOf(f);
        if (!Usable(c) || !((mask >> (c->gameObject().layer() & 31)) & 1u)) continue;
        if (c->MaxY() < centre.y - radius || c->MinY() > centre.y + radius) continue;
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) continue;
        out.push_back(c);
    }
    return static_cast<int>(out.size());
}

// --- the Physics facade -----------------------------------------------------

namespace Physics {
bool Raycast(const Vector3& origin, const Vector3& direction, float length, uint32_t layerMask, RaycastHit* hit) {
    return PhysicsWorld::Active()->Raycast(origin, direction, length, layerMask, hit);
}
std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    PhysicsWorld::Active()->OverlapSphere(centre, radius, layerMask, out);
    return out;
}
int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::vector<Collider*>& out, uint32_t layerMask) {
    return PhysicsWorld::Active()->OverlapSphere(centre, radius, layerMask, out);
}
void IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Active()->IgnoreLayerCollision(a, b, ignore); }
}  // namespace Physics

}  // namespace gw
