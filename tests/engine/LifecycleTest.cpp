// The engine's lifecycle as a recorded order of steps.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace gw;

namespace {
std::vector<std::string>* g_log = nullptr;  // the recording of the running test

void Rec(const std::string& s) {
    // TearDown clears the pointer before the fixture's members are destroyed, log ahead of world,
    // so a step reported that late is dropped instead of written to a dead vector.
    if (g_log) g_log->push_back(s);
}

class Recorder : public Component {
public:
    std::string tag = "?";
    int value = 0;
    int seenInAwake = -1;
    void Awake() override {
        // Copied so that a test can tell a field set before Awake from one set after it: the
        // latter would leave 0 here.
        seenInAwake = value;
        Rec(tag + ".Awake");
    }
    void OnEnable() override { Rec(tag + ".OnEnable"); }
    void Start() override { Rec(tag + ".Start"); }
    void FixedUpdate() override { Rec(tag + ".FixedUpdate"); }
    void Update() override { Rec(tag + ".Update"); }
    void LateUpdate() override { Rec(tag + ".LateUpdate"); }
    void OnBeforeRender() override { Rec(tag + ".OnBeforeRender"); }
    void OnDisable() override { Rec(tag + ".OnDisable"); }
    void OnDestroy() override { Rec(tag + ".OnDestroy"); }
};

// Only Update: other steps must never be called on it.
class OnlyUpdate : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

struct LifecycleTest : ::testing::Test {
    TestWorld world;
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    // Hands over what was recorded so far and empties the log, so each expectation covers just the
    // steps since the previous call.
    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }
    using V = std::vector<std::string>;
};
}  // namespace

TEST_F(LifecycleTest, FrameOrderOfOneComponent) {
    GameObject* go = GameObject::Create("a");
    // The tag has to be set in this lambda, which runs before Awake; set on the returned pointer
    // it would come too late and the first entry would read "?.Awake".
    go->AddComponent<Recorder>([](Recorder& r) { r.tag = "a"; });
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    world.Advance(1);  // 1/60 s: no fixed step is due yet (0.0167 < 0.02)
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate", "a.OnBeforeRender"}));
    world.Advance(1);  // 0.033 s: one fixed step, before Update
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnBeforeRender"}));
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
    const Template& t = Templates::Register("thing", [](GameObject& root) {
        root.AddComponent<Recorder>([](Recorder& r) {
            r.tag = "t";
            r.value = 42;
        });
        GameObject* child = GameObject::Create("child", &root.transform());
        child->AddComponent<Recorder>([](Recorder& r) { r.tag = "c"; });
    });
    GameObject* go = Instantiate(t, Vector3(1, 2, 3), Quat::Euler(0, 90, 0));
    EXPECT_EQ(go->GetComponent<Recorder>()->seenInAwake, 42);
    // Parent first, each component's Awake followed by its OnEnable.
    EXPECT_EQ(Take(), (V{"t.Awake", "t.OnEnable", "c.Awake", "c.OnEnable"}));
    EXPECT_NEAR(go->transform().position().x, 1, 1e-5);
    // A yaw of 90 turns forward from +z to +x, so an x near 1 shows that the rotation given to
    // Instantiate reached the root.
    EXPECT_NEAR(go->transform().forward().x, 1, 1e-5);
    EXPECT_EQ(go->transform().Find("child")->gameObject().GetComponent<Recorder>()->tag, "c");
}

// Each case gets a parent p with a child c, both started by one frame, and then runs its action.
// No frame follows the action, so the expected list holds what the calls record on the spot.
TEST_F(LifecycleTest, EnablingDeactivatingAndDestroying) {
    struct Case {
        const char* name;
        std::function<void(GameObject* parent, GameObject* child, Recorder* p, Recorder* c)> act;
        V expected;
    };
    std::vector<Case> cases = {
        {"disable component", [](GameObject*, GameObject*, Recorder* p, Recorder*) { p->SetEnabled(false); },
         {"p.OnDisable"}},
        {"disable twice is one change",
         [](GameObject*, GameObject*, Recorder* p, Recorder*) {
             p->SetEnabled(false);
             p->SetEnabled(false);
         },
         {"p.OnDisable"}},
        {"re-enable does not start again",
         [](GameObject*, GameObject*, Recorder* p, Recorder*) {
             p->SetEnabled(false);
             p->SetEnabled(true);
         },
         {"p.OnDisable", "p.OnEnable"}},
        {"deactivate parent", [](GameObject* parent, GameObject*, Recorder*, Recorder*) { parent->SetActive(false); },
         {"p.OnDisable", "c.OnDisable"}},
        {"inactive child stays quiet when parent toggles",
         [](GameObject* parent, GameObject* child, Recorder*, Recorder*) {
             // The child reports its own OnDisable here and is then off by its own flag, so the
             // parent's two toggles add entries for p alone.
             child->SetActive(false);
             parent->SetActive(false);
             parent->SetActive(true);
         },
         {"c.OnDisable", "p.OnDisable", "p.OnEnable"}},
        {"destroy runs at the end of the frame, children first",
         [](GameObject* parent, GameObject*, Recorder*, Recorder*) {
             Destroy(parent);
             // The marker stands alone in the expected list: Destroy itself records nothing, and
             // the deferred work has had no frame to run in.
             Rec("after-call");
         },
         {"after-call"}},
        {"destroy immediate",
         [](GameObject* parent, GameObject*, Recorder*, Recorder*) { DestroyImmediate(parent); },
         {"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}},
    };
    for (auto& k : cases) {
        TestWorld w;  // each case in a clean run
        log.clear();
        GameObject* parent = GameObject::Create("p");
        Recorder* p = parent->AddComponent<Recorder>([](Recorder& r) { r.tag = "p"; });
        GameObject* child = GameObject::Create("c", &parent->transform());
        Recorder* c = child->AddComponent<Recorder>([](Recorder& r) { r.tag = "c"; });
        w.Advance(1);
        // Drops the Awake, OnEnable, Start and frame steps of the set-up, which would otherwise
        // stand in front of what the action records.
        log.clear();
        k.act(parent, child, p, c);
        EXPECT_EQ(Take(), k.expected) << k.name;
    }
}

TEST_F(LifecycleTest, DeferredDestroyOrderAndRef) {
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>([](Recorder& r) { r.tag = "p"; });
    GameObject* child = GameObject::Create("c", &parent->transform());
    Recorder* c = child->AddComponent<Recorder>([](Recorder& r) { r.tag = "c"; });
    world.Advance(1);
    // A Ref follows the object's life: it tests true while the object exists and reads as null
    // afterwards. The plain pointers parent and c must not be used after the second Advance.
    Ref<GameObject> rp(parent);
    Ref<Recorder> rc(c);
    Take();
    Destroy(parent);
    EXPECT_TRUE(rp);  // still alive until the end of the frame
    world.Advance(1);
    // The frame ran its steps first, then the destroy, children first.
    EXPECT_EQ(Take(), (V{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnBeforeRender",
                         "c.OnBeforeRender", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rc);
    EXPECT_EQ(rc.get(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
    GameObject* go = GameObject::Create("x");
    Ref<GameObject> r(go);
    Destroy(go, 1.0f);
    // 30 frames of 1/60 s are 0.5 s of the 1 s delay. The 120 paused frames add nothing, and 31
    // more bring game time to 61 / 60 s, just past the due time.
    world.Advance(30);
    EXPECT_TRUE(r);
    Time::SetTimeScale(0);  // paused: game time stands still
    world.Advance(120);
    EXPECT_TRUE(r);
    Time::SetTimeScale(1);
    world.Advance(31);
    EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, DelayedDestroysComeDueInTimeAndInRequestOrderWithinAFrame) {
    // Asked for out of time order, with two sharing 0.2 s, so that both the order by due time and
    // the tie by request order are tested.
    const std::pair<const char*, float> asked[] = {{"late", 0.5f}, {"early1", 0.2f}, {"mid", 0.35f}, {"early2", 0.2f}};
    for (auto [tag, delay] : asked) {
        GameObject* go = GameObject::Create(tag);
        go->AddComponent<Recorder>([tag = tag](Recorder& r) { r.tag = tag; });
        Destroy(go, delay);
    }
    Take();
    // Keeps only the OnDestroy entries and cuts the step name off; 10 is the length of
    // ".OnDestroy", so "mid.OnDestroy" becomes "mid". Since it calls Take, each use also empties
    // the log for the next one.
    auto destroyed = [&] {
        V out;
        for (const std::string& s : Take())
            if (s.ends_with(".OnDestroy")) out.push_back(s.substr(0, s.size() - 10));
        return out;
    };
    // The three advances bring game time to about 0.25, 0.40 and 0.55 s, each past one more due
    // time: 0.2, then 0.35, then 0.5.
    world.AdvanceSeconds(0.25);
    EXPECT_EQ(destroyed(), (V{"early1", "early2"}));
    world.AdvanceSeconds(0.15);
    EXPECT_EQ(destroyed(), (V{"mid"}));
    world.AdvanceSeconds(0.15);
    EXPECT_EQ(destroyed(), (V{"late"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsNoStepsAndAwakesOnFirstActivation) {
    GameObject* go = GameObject::CreateInactive("x");
    go->AddComponent<Recorder>([](Recorder& r) { r.tag = "x"; });
    world.Advance(3);
    EXPECT_TRUE(Take().empty());
    // Even Awake was held back while the object was inactive, so the first activation has to bring
    // Awake and OnEnable before Start and the frame's other steps.
    go->SetActive(true);
    world.Advance(1);
    EXPECT_EQ(Take(), (V{"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate", "x.OnBeforeRender"}));
}

TEST_F(LifecycleTest, StepsRunOnlyOnComponentsThatOverrideThem) {
    GameObject* go = GameObject::Create("x");
    auto* u = go->AddComponent<OnlyUpdate>();
    world.Advance(5);
    EXPECT_EQ(u->updates, 5);
    // A component joins the list of a step only if its class overrides that step, so OnlyUpdate
    // counts in the update list and the fixed list stays empty.
    EXPECT_EQ(world.scene().liveComponentCount(kListFixed), 0u);
    EXPECT_EQ(world.scene().liveComponentCount(kListUpdate), 1u);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPosition) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetRotation(Quat::Euler(0, 90, 0));
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({10, 0, 5});
    // SetParent keeps the world position and works out a new local one. b lies 5 units along world
    // +z from a, and a is turned by 90, which makes that -5 on its local x.
    b->transform().SetParent(&a->transform());
    EXPECT_NEAR(b->transform().position().z, 5, 1e-4);
    EXPECT_NEAR(b->transform().localPosition().x, -5, 1e-4);  // +z of the world is the parent's -x
    // The local offset now stays fixed, so moving the parent from x 10 to 0 takes the child's
    // world x from 10 to 0 and leaves its z at 5.
    a->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(b->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(b->transform().position().z, 5, 1e-4);
    // A slash in the name walks down the hierarchy, so this also shows that b hangs under a.
    EXPECT_EQ(GameObject::Find("a/b"), b);
}

// Components leaving the step lists at the front, in the middle and at the end keep the
// others' order; those that come back run last, and leave again cleanly after a compaction.
TEST_F(LifecycleTest, StepOrderSurvivesRemovalsAnywhereInTheList) {
    // Logs its bare tag and overrides Update alone, so what a frame records is exactly the run
    // order of the update list.
    class Tick : public Component {
    public:
        std::string tag;
        void Update() override { Rec(tag); }
    };
    std::vector<Tick*> t;
    for (const char* tag : {"a", "b", "c", "d", "e", "f"}) {
        GameObject* go = GameObject::Create(tag);
        t.push_back(go->AddComponent<Tick>([&](Tick& k) { k.tag = tag; }));
    }
    world.Advance(1);
    Take();
    t[3]->SetEnabled(false);   // middle
    t[5]->SetEnabled(false);   // end
    t[0]->SetEnabled(false);   // front, after the others: the lowest hole is found either way
    world.Advance(1);
    EXPECT_EQ(Take(), (V{"b", "c", "e"}));
    world.Advance(1);
    EXPECT_EQ(Take(), (V{"b", "c", "e"}));
    // d does not return to its old place between c and e but joins at the end; with c leaving in
    // the same gap between frames, b, e, d remain.
    t[3]->SetEnabled(true);
    t[2]->SetEnabled(false);
    world.Advance(1);
    EXPECT_EQ(Take(), (V{"b", "e", "d"}));
    t[4]->SetEnabled(false);   // its slot moved in the last compaction
    t[1]->SetEnabled(false);
    world.Advance(1);
    EXPECT_EQ(Take(), (V{"d"}));
    // Six components were added and five are disabled by now; the count covers those still taking
    // part, not the slots once used.
    EXPECT_EQ(world.scene().liveComponentCount(kListUpdate), 1u);
}
