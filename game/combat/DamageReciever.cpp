/*
 * Keeps hit points and finds enemies. Enabled receivers sit in a per-run registry, from which
 * ReceiverGrid::Current builds a spatial hash that FindNearestEnemy searches outwards; FindEnemies
 * filters the registry directly. Hits arrive through OnTriggerEnter or direct calls to
 * RecieveDamage, which applies protection, lowers hp and then tells the listeners and events.
 * Awake supplies default sources for the maximum and the protection, and Start must replace them
 * from ShipParams before it fills hp.
 */
#include "game/combat/DamageReciever.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunContext.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/FactionsRelations.h"
#include "game/combat/ShipCannonBullet.h"
#include "game/ship/Ship.h"
#include "game/ship/ShipParams.h"

namespace gw {

namespace {
struct Registry {
    std::vector<DamageReciever*> list;
    Registry() { list.reserve(512); }
};
Registry& Reg() { return RunState<Registry>(); }
}  // namespace

const std::vector<DamageReciever*>& DamageReciever::All() { return Reg().list; }

ReceiverGrid& ReceiverGrid::Current() {
    ReceiverGrid& g = RunState<ReceiverGrid>();
    const int64_t frame = Time::frameCount();
    if (g.builtFrame == frame && !g.dirty) return g;
    g.builtFrame = frame;
    g.dirty = false;
    const auto& list = Reg().list;
    // Doubling keeps the count a power of two, which the mask needs: 600 receivers call for 1200,
    // so 2048 buckets and mask 2047.
    uint32_t buckets = kMinBuckets;
    while (buckets < 2 * list.size()) buckets *= 2;
    g.bucketMask = buckets - 1;
    g.start.assign(buckets + 1, 0);
    g.items.resize(list.size());
    std::vector<uint32_t>& start = g.start;
    // Counting sort by bucket: counts, prefix sums, then placement. The positions are read
    // once into a scratch of the same layout, so each receiver's transform is read once.
    std::vector<Item>& scratch = g.scratch_;
    scratch.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        DamageReciever* r = list[i];
        const Vector3 p = r->transform().position();
        scratch[i] = Item{p.x, p.y, p.z, FactionsRelations::SideOf(r->faction()), static_cast<uint32_t>(i), r};
        // Counts one slot higher, so that the prefix sums leave each bucket's first index in
        // start[b]: counts 2, 0, 3 become 0, 2, 2, 5.
        ++start[g.Bucket(CellOf(p.x), CellOf(p.z)) + 1];
    }
    for (uint32_t b = 0; b < buckets; ++b) start[b + 1] += start[b];
    for (const Item& it : scratch) {
        const uint32_t b = g.Bucket(CellOf(it.x), CellOf(it.z));
        // start[b] walks forward while filling; restored below.
        g.items[start[b]++] = it;
    }
    // After filling, start[b] holds the end of bucket b, which is where b + 1 begins. Shifting up
    // by one restores the offsets: 2, 2, 5, 5 becomes 0, 2, 2, 5. It runs from the top so that no
    // value is overwritten before it is read.
    for (uint32_t b = buckets; b > 0; --b) start[b] = start[b - 1];
    start[0] = 0;
    return g;
}

void DamageReciever::EnemyRange::iterator::Skip() {
    const size_t n = list_->size();
    while (i_ < n && !FactionsRelations::IsEnemy((*list_)[i_]->faction(), f_)) ++i_;
    // end() carries SIZE_MAX, so an exhausted iterator must take that value or the loop's
    // comparison would never stop it.
    if (i_ >= n) i_ = SIZE_MAX;
}

DamageReciever::EnemyRange DamageReciever::FindEnemies(const Faction* faction) { return EnemyRange(&Reg().list, faction); }

DamageReciever* DamageReciever::FindNearestEnemy(const Vector3& position, const Faction* faction) {
    const int side = FactionsRelations::SideOf(faction);
    // A negative side has no enemies, so there is nothing to search for.
    if (side < 0) return nullptr;
    const ReceiverGrid& g = ReceiverGrid::Current();
    // Rings of cells around the position's cell, nearest first, until no unvisited cell can
    // hold anything nearer than the best so far. Ties go to the earlier in the registry.
    const ReceiverGrid::Item* best = nullptr;
    float bestD = 0.0f;
    auto consider = [&](const ReceiverGrid::Item& it) {
        if (it.side < 0 || it.side == side) return;
        // In three dimensions, as the search has always measured; the rings bound it from
        // below by the distance on the water.
        const float dx = it.x - position.x, dy = it.y - position.y, dz = it.z - position.z;
        const float d = dx * dx + dy * dy + dz * dz;
        if (!best || d < bestD || (d == bestD && it.order < best->order)) {
            best = &it;
            bestD = d;
        }
    };
    const int cx = ReceiverGrid::CellOf(position.x), cz = ReceiverGrid::CellOf(position.z);
    constexpr int kMaxRing = 15;   // past this, one walk over everything is cheaper
    for (int ring = 0; ring <= kMaxRing; ++ring) {
        // Cells that share a bucket may offer the same item twice; that changes nothing, since an
        // item never beats itself.
        auto cell = [&](int x, int z) {
            const uint32_t b = g.Bucket(x, z);
            for (uint32_t i = g.start[b]; i < g.start[b + 1]; ++i) consider(g.items[i]);
        };
        if (ring == 0) {
            cell(cx, cz);
        } else {
            for (int x = cx - ring; x <= cx + ring; ++x) {
                cell(x, cz - ring);
                cell(x, cz + ring);
            }
            // Leaves out the corners already covered by the rows above: ring 1 visits 3 + 3 + 1 +
            // 1 = 8 cells.
            for (int z = cz - ring + 1; z <= cz + ring - 1; ++z) {
                cell(cx - ring, z);
                cell(cx + ring, z);
            }
        }
        // Every cell beyond this ring lies at least ring * kCell away.
        const float reach = static_cast<float>(ring) * ReceiverGrid::kCell;
        // The position may lie at the edge of its own cell, so only whole rings count. After ring
        // 2 the reach is 64 units: a best at 50 (2500 <= 4096) is final, one at 70 needs another
        // ring.
        if (best && bestD <= reach * reach) return best->receiver;
    }
    // Reached when 15 rings, 480 units, have not settled the answer. The best so far stays in the
    // comparison.
    for (const ReceiverGrid::Item& it : g.items) consider(it);
    return best ? best->receiver : nullptr;
}

void DamageReciever::Awake() {
    // Sources that were set before Awake are kept.
    if (!GetMaxHP) GetMaxHP = [this] { return defaultHP; };
    if (!GetProtection) GetProtection = [this] { return FnDefaultProtection(); };
    if (Ship* ship = GetComponent<Ship>()) {
        ship_ = ship;
        shipChangedToken_ = ship->onShipChanged.Subscribe([this](Ship* s, const ShipInfo*) {
            // The listeners belong to the model, so a new model replaces the whole set and is
            // shown the current value at once.
            if (s && s->ship()) CollectHPListeners(*s->ship());
            else SetHPListeners({});
            UpdateHPListeners(GetHPRelative());
        });
    }
}

void DamageReciever::Start() {
    if (ShipParams* params = GetComponent<ShipParams>()) {
        Ref<ShipParams> p(params);
        // Evaluated at each use, so later changes in ShipParams count. If the component is gone,
        // the default applies again.
        GetMaxHP = [p, this] { return p ? p->GetMaxHP() : defaultHP; };
        GetProtection = [p, this] { return p ? p->GetProtection() : FnDefaultProtection(); };
    }
    hp = GetMaxHP();
    UpdateHPListeners(1.0f);
    // Without this the first Update would measure a jump from the origin as speed.
    oldPos = transform().position();
}

void DamageReciever::OnEnable() {
    Reg().list.push_back(this);
    RunState<ReceiverGrid>().dirty = true;
}

void DamageReciever::OnDisable() {
    // The grid holds raw pointers too, so a removal in mid-frame must force a rebuild before the
    // next search.
    RunState<ReceiverGrid>().dirty = true;
    auto& l = Reg().list;
    auto it = std::find(l.begin(), l.end(), this);
    // Erasing in place keeps the enabling order, which decides ties in FindNearestEnemy.
    if (it != l.end()) l.erase(it);
}

void DamageReciever::OnDestroy() {
    if (ship_ && shipChangedToken_) ship_->onShipChanged.Unsubscribe(shipChangedToken_);
    shipChangedToken_ = 0;
}

void DamageReciever::OnTriggerEnter(Collider& other) {
    ShipCannonBullet* ball = other.GetComponent<ShipCannonBullet>();
    // The collider may sit on a child, with the ball component on the body it belongs to.
    if (!ball && other.attachedRigidbody()) ball = other.attachedRigidbody()->GetComponent<ShipCannonBullet>();
    // A spent ball (it already hit something this step) passes on without a second hit.
    if (!ball || !ball->enabled() || ball->spent()) return;
    if (!FactionsRelations::IsEnemy(faction(), ball->faction())) return;
    ball->ProcessDamage(*this);
    ball->Explode();
    ball->DestroyBullet();
}

void DamageReciever::Update() {
    const float dt = Time::deltaTime();
    // While paused, the last measured speed is kept; the test on dt also prevents a division by
    // zero.
    if (Time::timeScale() > 0.1f && dt > 0.0f) {
        Vector3 p = transform().position();
        speed_ = (p - oldPos) / dt;
        oldPos = p;
    }
    // Runs on unscaled time, so it also counts down during a pause, and rests once below 0.
    if (invulnerabilityTime >= 0.0f) invulnerabilityTime -= Time::unscaledDeltaTime();
}

float DamageReciever::CalcHPMod(float d) const {
    const float p = GetProtection ? GetProtection() : 0.0f;
    // A hit of 0 without protection has no value in d^2 / (P + d); it does nothing.
    if (p + d == 0.0f) return 0.0f;
    // Protection weighs more on small hits: with P = 20, a hit of 20 does 400 / 40 = 10, while one
    // of 80 does 6400 / 100 = 64.
    return d * d / (p + d);
}

void DamageReciever::RecieveDamage(float d, bool precalculated) {
    // Ignores hits on the dead, so the death events are not raised again by further damage.
    if (!(hp > 0.0f)) return;
    const float maxHP = GetMaxHP();
    if (!precalculated) d = CalcHPMod(d);
    if (!std::isfinite(d)) return;  // a broken hit never turns the hit points into a non-number
    // An invulnerable receiver loses nothing, yet the listeners and hit events below still run.
    if (!(invulnerabilityTime > 0.0f)) hp -= d;
    if (hp <= 0.0f) {
        // Set before any handler runs, so IsAlive is already false for them and hp never shows a
        // negative value.
        hp = 0.0f;
        UpdateHPListeners(0.0f);
        onHPModified.Raise(0.0f);
        onDeath.Raise();
        onDestroyed.Raise(this);
        return;
    }
    const float rel = maxHP > 0.0f ? hp / maxHP : 0.0f;
    UpdateHPListeners(rel);
    onHPModified.Raise(rel);
    onDamageRecieved.Raise();
    onDamageRecievedEvent.Raise();
}

void DamageReciever::AddHPRelative(float a) {
    const float maxHP = GetMaxHP();
    // Healing stops at the maximum: 90 of 100 plus 0.25 gives 100, not 115.
    hp = std::min(hp + maxHP * a, maxHP);
    Notify(GetHPRelative());
}

void DamageReciever::SetHPPercents(int n) {
    n = n < 0 ? 0 : (n > 100 ? 100 : n);   // a stored percentage from outside stays within [0, max]
    hp = static_cast<float>(n) / 100.0f * GetMaxHP();
    Notify(GetHPRelative());
}

float DamageReciever::GetHPRelative() const {
    const float maxHP = GetMaxHP ? GetMaxHP() : defaultHP;
    return maxHP > 0.0f ? hp / maxHP : 0.0f;
}

void DamageReciever::Notify(float relative) {
    UpdateHPListeners(relative);
    onHPModified.Raise(relative);
}

void DamageReciever::SetHPListeners(std::vector<Component*> listeners) {
    hpListeners_.clear();
    // Components that are not IHPListener are skipped. The Ref is stored beside the interface
    // pointer because only it can tell whether the component still exists; test owner before each
    // use of listener.
    for (Component* c : listeners)
        if (auto* l = dynamic_cast<IHPListener*>(c)) hpListeners_.push_back({Ref<Component>(c), l});
}

void DamageReciever::CollectHPListeners(GameObject& model) {
    SetHPListeners(model.GetComponentsInChildren<Component>(true));
}

void DamageReciever::UpdateHPListeners(float relative) {
    for (auto& l : hpListeners_)
        if (l.owner) l.listener->OnHPChanged(relative);
}
void DamageReciever::HPListenersSetRealTime(bool realTime) {
    for (auto& l : hpListeners_)
        if (l.owner) l.listener->SetRealTime(realTime);
}
void DamageReciever::HideHPListeners() {
    for (auto& l : hpListeners_)
        if (l.owner) l.listener->Hide();
}
void DamageReciever::ShowHPListeners() {
    for (auto& l : hpListeners_)
        if (l.owner) l.listener->Show();
}

}  // namespace gw
