/*
 * Checks the data that rendering is fed with: meshes, materials, the renderer registry, shader
 * sources and the queue of GPU textures to free. The mesh tests cover winding, appending,
 * validation and meshes built on first use. The registry tests compare the registered renderers
 * with the enabled ones and watch the version number that static batches depend on. No graphics
 * device is used; GPU handles are plain numbers set by the test.
 */
#include <gtest/gtest.h>

#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace gw {
namespace {

TEST(Mesh, FlatQuadFacesTheSideItsWindingNames) {
    Mesh m;
    // Seen from above, going forward then right: the quad faces up.
    m.AddFlatQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, Color::White());
    ASSERT_EQ(m.vertexCount(), 4u);
    EXPECT_EQ(m.triangleCount(), 2u);
    // The normal comes from the order of the corners, so listing them the other way round would
    // turn the quad face down.
    EXPECT_NEAR(m.normals[0].y, 1.0f, 1e-6f);
    EXPECT_TRUE(m.Valid());
}

TEST(Mesh, AppendMovesPositionsAndTurnsNormals) {
    Mesh part;
    part.AddFlatTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Color::Red());
    Mesh whole;
    whole.AddFlatTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Color::White());
    // The matrix on the right acts first: the part is rolled about its own origin and then moved
    // by 5 along x.
    Matrix4 m = glm::translate(Matrix4(1.0f), Vector3(5, 0, 0)) * glm::mat4_cast(Quat::Euler(0, 0, 90));
    whole.Append(part, m);
    ASSERT_EQ(whole.vertexCount(), 6u);
    // The part's index 0 becomes 3, because three vertices were already there. Unshifted, its
    // triangles would point at the first one's vertices.
    EXPECT_EQ(whole.triangles[3], 3u);
    // The roll takes (1, 0, 0) onto the y axis, so only the move is left in x. Without the roll x
    // would be 6.
    EXPECT_NEAR(whole.positions[5].x, 5.0f, 1e-5f);   // (1,0,0) rolled 90 degrees then moved
    // The upward normal now lies along x and still has length 1, so the move was not applied to
    // it. The sign is left open.
    EXPECT_NEAR(std::abs(whole.normals[3].x), 1.0f, 1e-5f);
    EXPECT_EQ(whole.colors[4], Color::Red());
}

TEST(Mesh, ValidNamesTheFault) {
    // Each case starts from a valid triangle and breaks one thing, so a refusal can only come from
    // that fault.
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*spoil)(Mesh&);
    } cases[] = {
        {"index out of range", [](Mesh& m) { m.triangles.back() = 99; }},
        {"normals count", [](Mesh& m) { m.normals.pop_back(); }},
        {"loose index", [](Mesh& m) { m.triangles.push_back(0); }},
    };
    for (const auto& c : cases) {
        Mesh m;
        m.AddFlatTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Color::White());
        c.spoil(m);
        std::string why;
        EXPECT_FALSE(m.Valid(&why)) << c.what;
        // The reason must be filled in, but its wording is not fixed here.
        EXPECT_FALSE(why.empty());
    }
}

// A lazy mesh is made once, by whichever reader comes first, and looks changed to the
// backend afterwards; Clear on a waiting mesh leaves it empty for good.
TEST(Mesh, LazyMeshIsBuiltOnceByItsFirstReader) {
    // Counts the runs of the build function. It is captured by reference, so it must outlive the
    // meshes made below.
    int builds = 0;
    auto make = [&builds] {
        return Mesh::CreateLazy("lazy", [&builds](Mesh& m) {
            ++builds;
            m.AddFlatTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Color::Red());
        });
    };
    struct Case {
        const char* reader;
        void (*read)(const Mesh&);
    } cases[] = {
        {"Ensure", [](const Mesh& m) { m.Ensure(); }},
        {"vertexCount", [](const Mesh& m) { EXPECT_EQ(m.vertexCount(), 3u); }},
        {"bounds", [](const Mesh& m) { EXPECT_FLOAT_EQ(m.bounds().max.x, 1.0f); }},
        {"Valid", [](const Mesh& m) { EXPECT_TRUE(m.Valid()); }},
        {"Append's source", [](const Mesh& m) {
             Mesh whole;
             // Append reads the other mesh's arrays, so it has to build a waiting source before
             // copying from it.
             whole.Append(m, Matrix4(1.0f));
             EXPECT_EQ(whole.positions.size(), 3u);
         }},
    };
    for (const auto& c : cases) {
        builds = 0;
        auto m = make();
        // Taken before the first read, to show later that building raised it.
        const uint64_t version = m->version();
        EXPECT_FALSE(m->built()) << c.reader;
        // The arrays are plain fields, and looking at them directly does not start a build. Code
        // that reads them must call Ensure or another of these readers first.
        EXPECT_TRUE(m->positions.empty()) << c.reader;
        c.read(*m);
        // The second read must find the mesh made and not build it again.
        c.read(*m);
        EXPECT_EQ(builds, 1) << c.reader;
        EXPECT_TRUE(m->built()) << c.reader;
        EXPECT_EQ(m->positions.size(), 3u) << c.reader;
        EXPECT_GT(m->version(), version) << c.reader;   // the backend uploads the made arrays
    }
    builds = 0;
    auto cleared = make();
    // Clearing drops the waiting build, so the vertexCount below finds an empty mesh and the
    // counter stays at 0.
    cleared->Clear();
    EXPECT_EQ(cleared->vertexCount(), 0u);
    EXPECT_EQ(builds, 0);
}

TEST(Material, NamedFloatsAndOwnCopies) {
    TestWorld world;
    auto shared = Material::Create(Color::Red(), "sea");
    // A float that was never set yields the fallback passed in.
    EXPECT_EQ(shared->GetFloat("_ScrollValueX", -1.0f), -1.0f);
    shared->SetFloat("_ScrollValueX", 0.25f);
    shared->SetFloat("_ScrollValueX", 0.5f);
    EXPECT_EQ(shared->GetFloat("_ScrollValueX"), 0.5f);
    // Setting the same name twice replaces the value instead of adding a second entry.
    EXPECT_EQ(shared->floats().size(), 1u);
    shared->SetTextureOffset("_MainTex", {0.1f, 0.2f});
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0.1f, 0.2f));

    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.material = shared; });
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.material = shared; });
    // The first call gives this renderer its own copy. The second must return that same copy, or
    // the colour and the float would land on different materials.
    a->OwnMaterial().color = Color::Green();
    a->OwnMaterial().SetFloat("_ScrollValueX", 2.0f);
    EXPECT_EQ(b->material->color, Color::Red());               // the shared one is untouched
    EXPECT_EQ(b->material->GetFloat("_ScrollValueX"), 0.5f);
    EXPECT_EQ(a->material->GetFloat("_ScrollValueX"), 2.0f);
    EXPECT_NE(a->material, shared);
}

TEST(MeshRenderer, StaticRenderersBumpTheBatchVersionOnlyWhenTheirSetChanges) {
    TestWorld world;
    auto& reg = RenderRegistry::Get();
    uint64_t v0 = reg.staticVersion;
    auto* dyn = GameObject::Create("Ship")->AddComponent<MeshRenderer>();
    // A renderer that is not static has no part in the batches, so the version must stay as it
    // was.
    EXPECT_EQ(reg.staticVersion, v0);
    // The static flag is set in the setup callback, and adding the renderer raises the version.
    auto* rock = GameObject::Create("Rock")->AddComponent<MeshRenderer>([](MeshRenderer& r) { r.isStatic = true; });
    EXPECT_GT(reg.staticVersion, v0);
    uint64_t v1 = reg.staticVersion;
    // Deactivating the object takes its renderer out of the static set, which is a change like
    // adding one.
    rock->gameObject().SetActive(false);
    EXPECT_GT(reg.staticVersion, v1);
    // Only the dynamic renderer is left, since an inactive one is not registered.
    EXPECT_EQ(MeshRenderer::All().size(), 1u);
    EXPECT_EQ(MeshRenderer::All()[0], dyn);
}

TEST(MeshRenderer, TheRegistryHoldsExactlyTheEnabledRenderersThroughAnyChurn) {
    TestWorld world;
    std::vector<MeshRenderer*> all;
    for (int i = 0; i < 40; ++i) all.push_back(GameObject::Create("r")->AddComponent<MeshRenderer>());
    // A plain record of which renderers should be registered, toggled in step with the real ones.
    std::vector<bool> on(all.size(), true);
    for (int step = 0; step < 400; ++step) {
        size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(all.size())));
        on[i] = !on[i];
        all[i]->SetEnabled(on[i]);
        // Compares after steps 49, 99 and so on up to 399, eight times in all.
        if (step % 50 == 49) {   // the set, in whatever order
            std::vector<MeshRenderer*> want, have = MeshRenderer::All();
            for (size_t k = 0; k < all.size(); ++k)
                if (on[k]) want.push_back(all[k]);
            // Pointers are sorted on both sides, so only membership counts. The registry is free
            // to reorder, and the sort works on a copy of its list.
            std::sort(want.begin(), want.end());
            std::sort(have.begin(), have.end());
            ASSERT_EQ(have, want) << "after step " << step;
        }
    }
    for (MeshRenderer* r : all) Destroy(&r->gameObject());
    // Destroy takes effect as the world advances, so the registry is checked only after this step.
    world.Advance();
    EXPECT_TRUE(MeshRenderer::All().empty());
}

TEST(Shaders, EveryTargetCompilesTheSameBody) {
    const ShaderProgram programs[] = {ShaderProgram::Lit, ShaderProgram::Sprite, ShaderProgram::Interface};
    for (ShaderProgram p : programs) {
        for (ShaderStage s : {ShaderStage::Vertex, ShaderStage::Fragment}) {
            // The body is the part without a header. Every source must end with exactly this text.
            std::string body(Shaders::Body(p, s));
            std::string desk = Shaders::Source(p, s, ShaderTarget::Desktop);
            std::string es = Shaders::Source(p, s, ShaderTarget::Embedded);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // the prefix. GLSL wants the version line before any other code.
            EXPECT_EQ(desk.rfind("#version 330 core\n", 0), 0u);
            EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u);
            EXPECT_EQ(desk.substr(desk.size() - body.size()), body) << Shaders::Name(p);
            EXPECT_EQ(es.substr(es.size() - body.size()), body) << Shaders::Name(p);
            // A variant only adds its defines between the header and the same body.
            std::string lit = Shaders::Source(p, s, ShaderTarget::Embedded, kLitTextured | kLitVertexLit);
            EXPECT_EQ(lit.rfind("#version 300 es\n", 0), 0u);
            // Both defines must be there, next to each other and in this order.
            EXPECT_NE(lit.find("#define GW_TEXTURED\n#define GW_VERTEX_LIT\n"), std::string::npos);
            EXPECT_EQ(lit.substr(lit.size() - body.size()), body);
            // Words from older or desktop-only GLSL that GLSL ES 3.00 rejects.
            for (const char* bad : {"#version", "gl_FragColor", "texture2D", "attribute ", "varying ", "double"})
                EXPECT_EQ(body.find(bad), std::string::npos) << Shaders::Name(p) << " uses " << bad;
        }
    }
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

TEST(GpuReleaseQueue, DeadTexturesHandTheirGpuCopyToTheBackend) {
    TestWorld world;
    { auto t = Texture::Create(4, 4); t->gpuHandle = 5; }   // headless: no queue, nothing kept
    EXPECT_EQ(RunContext::Current().Find<GpuReleaseQueue>(), nullptr);
    // From here on dying textures are queued. The first one died before the queue existed, so its
    // handle 5 must not turn up.
    auto& q = GpuReleaseQueue::Enable();
    { auto never = Texture::Create(4, 4); }                  // never uploaded: nothing to free
    {
        auto t = Texture::Create(4, 4);
        // Stands in for an upload: a texture with a handle has a GPU copy to free. The last
        // reference goes at the closing brace, and that fills the queue.
        t->gpuHandle = 7;
    }
    // One entry only, because the texture that never got a handle adds nothing.
    ASSERT_EQ(q.textures.size(), 1u);
    EXPECT_EQ(q.textures[0], 7u);
}

}  // namespace
}  // namespace gw
