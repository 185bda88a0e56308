// Lifetimes at the edges: what callbacks of a dying object may do, and moves between scenes.
// Each case here once freed memory that was still in use (the sanitizer build sees it).
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Starts a routine from OnDisable or OnDestroy that touches the component a frame later.
class LateStarter : public Component {
public:
    bool inDisable = false;
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            co_await Wait::Frame();
            ++ticks;   // a use after free if the component is gone
        }
    }
    void OnDisable() override {
        if (inDisable) StartRoutine(Tick());
    }
    void OnDestroy() override {
        if (!inDisable) StartRoutine(Tick());
    }
};

struct EndCase {
    const char* name;
    bool inDisable;
    std::function<void(LateStarter&)> end;
};

TEST(Teardown, RoutinesStartedByTheLastCallbacksDieWithTheirComponent) {
    const EndCase cases[] = {
        {"Destroy, from OnDisable", true, [](LateStarter& c) { Destroy(&c.gameObject()); }},
        {"Destroy, from OnDestroy", false, [](LateStarter& c) { Destroy(&c.gameObject()); }},
        {"DestroyImmediate, from OnDisable", true, [](LateStarter& c) { DestroyImmediate(&c.gameObject()); }},
        {"DestroyImmediate, from OnDestroy", false, [](LateStarter& c) { DestroyImmediate(&c.gameObject()); }},
        {"the parent destroyed, from OnDisable", true,
         [](LateStarter& c) { DestroyImmediate(&c.transform().parent()->gameObject()); }},
        {"the component destroyed, from OnDisable", true, [](LateStarter& c) { Destroy(&c); }},
        {"the component destroyed, from OnDestroy", false, [](LateStarter& c) { Destroy(&c); }},
        {"deactivated, from OnDisable", true, [](LateStarter& c) { c.gameObject().SetActive(false); }},
    };
    for (const EndCase& ec : cases) {
        SCOPED_TRACE(ec.name);
        TestWorld world;
        GameObject* parent = GameObject::Create("parent");
        GameObject* go = GameObject::Create("starter", &parent->transform());
        auto* c = go->AddComponent<LateStarter>([&](LateStarter& s) { s.inDisable = ec.inDisable; });
        world.Advance();
        ec.end(*c);
        world.Advance(3);
        EXPECT_EQ(world.scene().routineCount(), 0u);
    }
}

// Makes a child with a renderer under its own, dying, object.
class ChildMaker : public Component {
public:
    bool inDisable = false;
    void Make() {
        GameObject* child = GameObject::Create("late child", &transform());
        child->AddComponent<MeshRenderer>();
    }
    void OnDisable() override {
        if (inDisable) Make();
    }
    void OnDestroy() override {
        if (!inDisable) Make();
    }
};

TEST(Teardown, AChildMadeUnderADyingParentNeverWakes) {
    for (bool inDisable : {true, false}) {
        SCOPED_TRACE(inDisable ? "made in OnDisable" : "made in OnDestroy");
        TestWorld world;
        GameObject* go = GameObject::Create("maker");
        go->AddComponent<ChildMaker>([&](ChildMaker& m) { m.inDisable = inDisable; });
        world.Advance();
        size_t objects = world.scene().objectCount();
        Destroy(go);
        world.Advance();
        // Woken, it would have entered the registry and been freed without leaving it.
        EXPECT_TRUE(RenderRegistry::Get().renderers.items.empty());
        EXPECT_EQ(world.scene().objectCount(), objects - 1);
    }
}

// Counts its callbacks; `act` runs in one of them.
class Counted : public Component {
public:
    int* disables = nullptr;
    int* destroys = nullptr;
    std::function<void(Counted&)> onDisable, onDestroy;
    void OnDisable() override {
        ++*disables;
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        ++*destroys;
        if (onDestroy) onDestroy(*this);
    }
};

struct NestedCase {
    const char* name;
    std::function<void(Counted& child, Counted& sibling, GameObject& bystander)> arm;
};

TEST(Teardown, CallbacksThatDestroyOrMoveMoreRunOnceAndFreeNothingInUse) {
    const NestedCase cases[] = {
        {"a child destroys its parent at once",
         [](Counted& child, Counted&, GameObject&) {
             child.onDestroy = [](Counted& c) { DestroyImmediate(&c.transform().parent()->gameObject()); };
         }},
        {"a child destroys its sibling at once",
         [](Counted& child, Counted& sibling, GameObject&) {
             Ref<GameObject> s(&sibling.gameObject());
             child.onDisable = [s](Counted&) {
                 if (s) DestroyImmediate(s.get());
             };
         }},
        {"a child moves a live object under the dying parent",
         [](Counted& child, Counted&, GameObject& bystander) {
             Ref<GameObject> b(&bystander);
             child.onDestroy = [b](Counted& c) { b->transform().SetParent(c.transform().parent()); };
         }},
        {"a child leaves its dying parent",
         [](Counted& child, Counted&, GameObject&) {
             child.onDestroy = [](Counted& c) { c.transform().SetParent(nullptr); };
         }},
    };
    for (const NestedCase& nc : cases) {
        SCOPED_TRACE(nc.name);
        TestWorld world;
        int disables = 0, destroys = 0;
        auto counted = [&](GameObject* g) {
            return g->AddComponent<Counted>([&](Counted& c) {
                c.disables = &disables;
                c.destroys = &destroys;
            });
        };
        GameObject* parent = GameObject::Create("parent");
        counted(parent);
        Counted* child = counted(GameObject::Create("child", &parent->transform()));
        Counted* sibling = counted(GameObject::Create("sibling", &parent->transform()));
        GameObject* bystander = GameObject::Create("bystander");
        Ref<GameObject> keepBystander(bystander);
        nc.arm(*child, *sibling, *bystander);
        world.Advance();
        Destroy(parent);
        world.Advance(2);
        EXPECT_EQ(disables, 3);
        EXPECT_EQ(destroys, 3);
        ASSERT_TRUE(keepBystander);   // never pulled into the dying tree
        EXPECT_EQ(bystander->transform().parent(), nullptr);
        EXPECT_EQ(world.scene().objectCount(), 1u);
    }
}

// Records its callbacks.
class Seen : public Component {
public:
    int awakes = 0, starts = 0;
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
};

TEST(Teardown, MovesBetweenScenesAreWholeOrRefused) {
    TestWorld world;
    GameObject* anchor = GameObject::Create("anchor");   // in the world's active scene
    Scene& active = world.scene();
    {
        // The newest object of a scene that is not playing, with a child: moves whole, then wakes.
        Scene other("other");
        other.NewObject("older", nullptr, true);
        GameObject* mover = other.NewObject("mover", nullptr, true);
        GameObject* kid = other.NewObject("kid", &mover->transform(), true);
        auto* seen = kid->AddComponent<Seen>();
        mover->transform().SetParent(&anchor->transform());
        EXPECT_EQ(mover->scene(), &active);
        EXPECT_EQ(kid->scene(), &active);
        EXPECT_EQ(other.objectCount(), 1u);
        EXPECT_EQ(seen->awakes, 1);
        world.Advance();
        EXPECT_EQ(seen->starts, 1);
    }   // `other` dies here with its own object only
    {
        // Enabled and put to sleep before its Start, then moved: it starts in its new scene.
        Scene other("other");
        other.Activate();
        GameObject* sleeper = other.NewObject("sleeper", nullptr, true);
        auto* seen = sleeper->AddComponent<Seen>();
        sleeper->SetActive(false);
        Destroy(sleeper, 0.5f);   // a pending destroy follows it
        Ref<GameObject> keep(sleeper);
        sleeper->transform().SetParent(&anchor->transform());
        sleeper->SetActive(true);
        world.Advance();
        EXPECT_EQ(seen->starts, 1);
        world.AdvanceSeconds(0.6);
        EXPECT_FALSE(keep);

        // A live object is refused: it stays where it was, as it was.
        GameObject* live = other.NewObject("live", nullptr, true);
        live->AddComponent<Seen>();
        live->transform().SetParent(&anchor->transform());
        EXPECT_EQ(live->scene(), &other);
        EXPECT_EQ(live->transform().parent(), nullptr);
        EXPECT_TRUE(Log::Contains("'live' not moved to scene 'untitled': 'live' is active; deactivate it first"));
    }
    EXPECT_EQ(active.objectCount(), 3u);   // the anchor, the first mover and its kid
}

}  // namespace
}  // namespace gw
