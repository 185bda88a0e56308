#include "engine/backend/sdl/GlRenderer.h"

#include <GL/glew.h>
#include <stb_easy_font.h>
// The PNG writer is compiled here with internal linkage, so no other module's copy clashes.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiDrawList.h"

namespace gw {
namespace {

// 36 bytes per vertex: position, normal, uv, colour as 4 normalised bytes.
struct MeshVertex {
    // Upload repeats this layout as the attribute offsets 0, 12, 24 and 32, so a field moved here
    // must move there too.
    float p[3];
    float n[3];
    float uv[2];
    uint8_t c[4];
};

// The interface's vertices as drawn: the lists' own, their uvs moved into the atlas, and
// whether the texture gives only coverage (text).
struct UiGpuVertex {
    float p[2];
    float uv[2];
    float c[4];
    float alphaTex;
};

// 24 bytes per vertex for sprites and particles, rebuilt every frame.
struct QuadVertex {
    // Init describes this layout with the offsets 0, 12 and 20; the two must change together.
    float p[3];
    float uv[2];
    uint8_t c[4];
};

// Clamps, then rounds to the nearest step: 0.5 becomes lround(127.5) = 128 and 1.7 becomes 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// One uploaded mesh. `owner` guards against a copied Mesh that carries another's slot
// number; `life` lets the sweep free buffers of meshes that are gone.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    const Mesh* owner = nullptr;
    std::weak_ptr<Mesh> life;
    Vector3 center{0.0f};   // local bounding sphere, for view culling
    float radius = 0.0f;
    // A large mesh (the sea, the static batches) has its triangles sorted into patches of a
    // grid, each with its own sphere, so that only the patches in view are drawn.
    struct Chunk {
        uint32_t firstIndex, indexCount;
        Vector3 center;
        float radius;
    };
    std::vector<Chunk> chunks;
};

constexpr float kSpanning = 1000.0f;      // world units of bounding radius: a mesh that fills the view
constexpr size_t kChunkTriangles = 2048;   // meshes with more are cut into patches
constexpr int kChunkGrid = 8;              // patches per side of the mesh's box

// Members agree in material, layer and cell, so a batch can be drawn with one call and skipped as
// a whole by layer or by view.
struct StaticBatch {
    std::shared_ptr<Material> material;   // may be null (white)
    int layer = 0;
    int cellX = 0, cellZ = 0;             // the patch of sea its members stand in
    std::shared_ptr<Mesh> mesh;           // every member in world space
};

// A framebuffer that draws into a texture owned elsewhere. depth stays 0 when the camera asked for
// no depth buffer, and w and h are the size at creation, which TargetFor compares with the
// texture's present size.
struct RenderTarget {
    std::weak_ptr<Texture> texture;
    GLuint fbo = 0, depth = 0;
    int w = 0, h = 0;
};

struct Program {
    GLuint id = 0;
    bool failed = false;  // linking failed once: not tried again every frame
    std::unordered_map<std::string, GLint> locations;
    // Asks the driver once per name and caches the answer, including -1 for a uniform the program
    // does not use. OpenGL ignores writes to location -1, so callers can set the same uniforms on
    // each variant without checking which ones it has.
    GLint Loc(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        GLint l = glGetUniformLocation(id, name);
        locations.emplace(name, l);
        return l;
    }
};

// The lit programs' vertex layout, for the bound vertex array and GL_ARRAY_BUFFER. The model
// matrix of each instance (attributes 4-7, four columns) is pointed at its run in the
// instance buffer before each draw.
void SetMeshAttributes() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(32));
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        glVertexAttribDivisor(4 + c, 1);
    }
}

// Uniform-buffer binding points of the lit programs' blocks.
constexpr GLuint kFrameBinding = 0, kSurfaceBinding = 1;

// The camera's values, laid out as the "Frame" block (std140).
struct FrameBlock {
    float viewProj[16];
    float lightDir[4], lightColor[4], ambient[4], fogColor[4], camPos[4], camFwd[4], fogRange[4];
};

// A material's values, laid out as the "Surface" block (std140).
struct SurfaceBlock {
    float color[4], uvTransform[4], wave[4], fogOn[4];
};

// Returns the compiled shader, or 0 with the driver's log in error; the log is cut to 1023
// characters. On failure the shader object is deleted here, so the caller has nothing to release.
GLuint Compile(GLenum stage, const std::string& src, const char* name, std::string& error) {
    GLuint s = glCreateShader(stage);
    const char* p = src.c_str();
    // A null length array tells OpenGL that the source ends at its terminating zero.
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("the ") + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                " shader does not compile: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool Link(Program& prog, ShaderProgram which, std::string& error, uint32_t variant = 0) {
    std::string vs = Shaders::Source(which, ShaderStage::Vertex, ShaderTarget::Desktop, variant);
    std::string fs = Shaders::Source(which, ShaderStage::Fragment, ShaderTarget::Desktop, variant);
    GLuint v = Compile(GL_VERTEX_SHADER, vs, Shaders::Name(which), error);
    if (!v) return false;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, Shaders::Name(which), error);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    prog.id = glCreateProgram();
    glAttachShader(prog.id, v);
    glAttachShader(prog.id, f);
    glLinkProgram(prog.id);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(prog.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(prog.id, sizeof log, nullptr, log);
        error = std::string("the ") + Shaders::Name(which) + " program does not link: " + log;
        return false;
    }
    // The lit programs read the camera's and the material's values from uniform buffers,
    // bound once per camera and once per material instead of sent per program and draw.
    GLuint frameBlock = glGetUniformBlockIndex(prog.id, "Frame");
    if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(prog.id, frameBlock, kFrameBinding);
    GLuint surfaceBlock = glGetUniformBlockIndex(prog.id, "Surface");
    if (surfaceBlock != GL_INVALID_INDEX) glUniformBlockBinding(prog.id, surfaceBlock, kSurfaceBinding);
    if (GLint tex = glGetUniformLocation(prog.id, "uTex"); tex >= 0) {
        glUseProgram(prog.id);
        glUniform1i(tex, 0);
        glUseProgram(0);
    }
    return true;
}

// Six planes of a view-projection matrix, for sphere tests (Gribb and Hartmann).
struct Frustum {
    Vector4 planes[6];
    void From(const Matrix4& m) {
        // glm stores columns, so after the transpose t[0] to t[3] are the rows of m. A point is
        // inside when -w <= x <= w in clip space, and likewise for y and z; each inequality
        // becomes a row sum or difference. For example x >= -w turns into (row 3 + row 0) dot
        // point >= 0.
        glm::mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        // Scaling by the normal's length makes the plane equation give a distance in world units,
        // which Sees can compare with a radius.
        for (auto& p : planes) p /= glm::length(Vector3(p));
    }
    // False once the sphere lies wholly behind one plane. The test errs towards drawing: a sphere
    // near a corner of the view can be outside and still pass all six planes. With r = 2, a center
    // 1.5 behind a plane passes and one 2.5 behind it fails.
    bool Sees(const Vector3& c, float r) const {
        for (const auto& p : planes)
            if (glm::dot(Vector3(p), c) + p.w < -r) return false;
        return true;
    }
};

}  // namespace

struct GlRenderer::Impl {
    // Every program is compiled the first time a frame needs it (the loader's first frame
    // draws only the interface), so start-up compiles one program, not ten.
    Program lit[kLitVariantCount];
    Program sprite, ui;
    // Links prog on first use; false (logged once) when it cannot be built.
    bool Ensure(Program& prog, ShaderProgram which, uint32_t variant = 0) {
        if (prog.id) return true;
        if (prog.failed) return false;
        std::string error;
        boundProgram = 0;   // linking leaves no program bound
        if (!Link(prog, which, error, variant)) {
            prog.failed = true;
            Log::Error("{0}", error);
            return false;
        }
        return true;
    }
    // --- state, bound through the helpers below so that a repeated bind is skipped and counted once ---
    GLuint boundProgram = 0, boundVao = 0, boundTex = 0;
    int programChanges = 0, vaoBinds = 0, textureBinds = 0, uniformCalls = 0, instancedDraws = 0;
    void UseProgram(GLuint id) {
        if (id == boundProgram) return;
        glUseProgram(id);
        boundProgram = id;
        ++programChanges;
    }
    void BindVao(GLuint vao) {
        if (vao == boundVao) return;
        glBindVertexArray(vao);
        boundVao = vao;
        ++vaoBinds;
    }
    // Texture unit 0 is the only one used.
    void BindTex(GLuint tex) {
        if (tex == boundTex) return;
        glBindTexture(GL_TEXTURE_2D, tex);
        boundTex = tex;
        ++textureBinds;
    }

    // --- lit meshes: gathered per camera, sorted by program, material and mesh, each run of the
    // same mesh and material drawn as one instanced call with the models in one buffer ---
    struct DrawItem {
        uint64_t key;          // program variant, material slot, mesh slot: the drawing order
        uint32_t mesh;         // index into meshes (which may grow while gathering)
        uint32_t surface;      // index into surfaces
        uint32_t model;        // index into models
    };
    struct SurfaceSlot {
        const Material* material;
        uint32_t variant;
        GLuint texture;
        float margin;          // how far the shader moves vertices (the swell), for view tests
    };
    std::vector<DrawItem> opaqueItems, transparentItems;
    std::vector<Matrix4> models, instanceData;
    std::vector<SurfaceSlot> surfaces;
    std::vector<uint8_t> surfaceData;
    std::unordered_map<uintptr_t, uint32_t> surfaceIndex;        // material (and whether its colour is left out) to slot
    std::unordered_map<std::string, uint32_t> surfaceByContent;  // equal values share a slot
    // Small meshes are merged: moved into world space on the CPU every frame, their material's
    // colour folded into their vertex colours, and appended to one buffer per camera, so that
    // every small mesh drawn with the same material values (whatever its colour) is one draw.
    struct MergeItem {
        uint64_t key;          // as DrawItem's, without the mesh
        const MeshRenderer* renderer;
        uint32_t surface;
        bool transparent;
    };
    struct MergeRun {
        uint32_t surface;
        uint32_t firstIndex, indexCount;
        bool transparent;
    };
    std::vector<MergeItem> mergeItems;
    std::vector<MergeRun> mergeRuns;
    std::vector<MeshVertex> mergeVerts;
    std::vector<uint32_t> mergeIdx;
    GLuint mergeVao = 0, mergeVbo = 0, mergeIbo = 0;
    static constexpr size_t kMergeVertices = 2048;   // larger meshes keep their own buffer and are instanced
    GLuint frameUbo = 0, surfaceUbo = 0, instanceVbo = 0;
    GLsizei surfaceStride = 256;   // the driver's offset alignment for uniform-buffer ranges, at least a block
    std::vector<GpuMesh> meshes;
    std::vector<uint32_t> freeSlots;
    std::vector<MeshVertex> staging;
    std::vector<StaticBatch> batches;
    uint64_t batchVersion = ~0ull;
    std::vector<RenderTarget> targets;
    GLuint whiteTex = 0;
    GLuint quadVao = 0, quadVbo = 0, quadIbo = 0;
    size_t quadIboQuads = 0;
    GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
    // --- the interface atlas: the small interface pictures (panels, icons, glyphs) copied into
    // one texture, so that a canvas draws in a few calls, one per clip rectangle ---
    static constexpr int kAtlasSize = 1024, kAtlasPad = 2, kAtlasMaxPicture = 512;
    struct AtlasEntry {
        int x = 0, y = 0, w = 0, h = 0;   // the picture's pixels, inside its padding
        uint64_t version = 0;
    };
    GLuint atlasTex = 0;
    std::unordered_map<GLuint, AtlasEntry> atlas;   // by the picture's GL name (unique while it lives)
    int shelfX = 0, shelfY = 0, shelfH = 0;
    bool atlasFull = false;
    Vector2 whiteAt{0.0f};   // a white texel of the atlas, for untextured commands
    std::vector<uint8_t> atlasStaging;
    struct UiBatch {
        GLuint texture;
        int x, y, w, h;                   // scissor
        uint32_t firstIndex, indexCount;
    };
    std::vector<UiGpuVertex> uiVerts;
    std::vector<uint32_t> uiIdx;
    std::vector<UiBatch> uiBatches;
    std::vector<uint8_t> uiDone;
    std::vector<QuadVertex> quads;
    std::vector<Camera*> cams;
    std::vector<const SpriteRenderer*> spriteOrder;
    struct Run {
        size_t first, count;   // quads
        const ParticleSystem* ps;
    };
    std::vector<Run> runs;     // particle systems in this camera's quad buffer
    const Material white;      // drawn for renderers without a material
    std::vector<uint8_t> shot;
    std::string shotPath;
    int shotFailures = 0;
    bool overlay = false;
    UiDrawList overlayList;
    std::vector<char> fontBuf;
    int width = 1, height = 1;
    int drawCalls = 0, triangles = 0, uploads = 0, staticBatches = 0;
    double lastFrame = 0.0, fpsWindowStart = 0.0;
    int fpsFrames = 0;
    int64_t sweepCounter = 0;
    Frustum frustum;

    // A steady clock does not jump when the system time is set, so a frame time cannot come out
    // negative.
    static double Now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // --- textures ---
    GLuint TextureHandle(const Texture* ct) {
        if (!ct) return whiteTex;
        Texture* t = const_cast<Texture*>(ct);   // the GPU bookkeeping fields belong to the backend
        if (t->gpuHandle == 0) glGenTextures(1, &t->gpuHandle);
        if (t->gpuVersion != t->version()) {
            BindTex(t->gpuHandle);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t->pixels().data());
            bool nearest = t->filter == Texture::Filter::Nearest;
            GLint wrap = t->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            if (t->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            nearest ? GL_NEAREST : (t->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR));   // one mip level per pixel: cheaper in software
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            t->gpuVersion = t->version();
            t->DropPixels();   // a lazy picture is painted again if its pixels are ever read
            ++uploads;
        }
        return t->gpuHandle;
    }

    // --- meshes ---
    GpuMesh* Upload(const std::shared_ptr<Mesh>& m) {
        m->Ensure();   // a lazy mesh is made on its first draw
        uint32_t h = m->gpuHandle;
        bool ours = h > 0 && h <= meshes.size() && meshes[h - 1].owner == m.get() && !meshes[h - 1].life.expired();
        if (ours && m->gpuVersion == m->version()) return &meshes[h - 1];
        if (!ours) {
            if (!freeSlots.empty()) {
                h = freeSlots.back();
                freeSlots.pop_back();
            } else {
                meshes.emplace_back();
                h = static_cast<uint32_t>(meshes.size());
            }
            GpuMesh& g = meshes[h - 1];
            if (!g.vao) {
                glGenVertexArrays(1, &g.vao);
                glGenBuffers(1, &g.vbo);
                glGenBuffers(1, &g.ibo);
                BindVao(g.vao);
                glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
                SetMeshAttributes();
            }
            g.owner = m.get();
            g.life = m;
            m->gpuHandle = h;
            m->Trim();   // once, when first drawn: a mesh rewritten every frame keeps its size after
        }
        GpuMesh& g = meshes[h - 1];
        std::string why;
        if (!m->Valid(&why)) {
            // A broken mesh draws nothing rather than reading past its arrays.
            g.indexCount = 0;
            m->gpuVersion = m->version();
            Log::Warning("Mesh '{0}' is not drawn: {1}", m->name(), why);
            return &g;
        }
        const Mesh& mesh = *m;
        size_t n = mesh.positions.size();
        staging.resize(n);
        bool hasN = mesh.normals.size() == n, hasU = mesh.uvs.size() == n, hasC = mesh.colors.size() == n;
        for (size_t i = 0; i < n; ++i) {
            MeshVertex& v = staging[i];
            const Vector3& p = mesh.positions[i];
            v.p[0] = p.x, v.p[1] = p.y, v.p[2] = p.z;
            Vector3 nn = hasN ? mesh.normals[i] : Vec::Up;
            v.n[0] = nn.x, v.n[1] = nn.y, v.n[2] = nn.z;
            Vector2 uv = hasU ? mesh.uvs[i] : Vector2(0.0f);
            v.uv[0] = uv.x, v.uv[1] = uv.y;
            Color c = hasC ? mesh.colors[i] : Color::White();
            v.c[0] = ToByte(c.r), v.c[1] = ToByte(c.g), v.c[2] = ToByte(c.b), v.c[3] = ToByte(c.a);
        }
        BindVao(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(MeshVertex)), staging.data(), GL_STATIC_DRAW);
        Bounds b = mesh.bounds();
        g.center = b.center();
        g.radius = glm::length(b.size()) * 0.5f;
        const std::vector<uint32_t>& order = ChunkTriangles(mesh, b, g);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(uint32_t)), order.data(),
                     GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(order.size());
        m->gpuVersion = m->version();
        ++uploads;
        return &g;
    }

    // The mesh's indices in the order to upload: as they are for a small mesh; for a large one
    // sorted by the patch of the box (in x and z) their triangle's middle falls in, with the
    // patches noted in g.
    std::vector<uint32_t> chunkOrder;
    std::vector<uint32_t> chunkCount;
    const std::vector<uint32_t>& ChunkTriangles(const Mesh& mesh, const Bounds& b, GpuMesh& g) {
        g.chunks.clear();
        const size_t tris = mesh.triangles.size() / 3;
        if (tris <= kChunkTriangles) return mesh.triangles;
        const Vector3 size = glm::max(b.size(), Vector3(1e-3f));
        auto cellOf = [&](size_t t) {
            const Vector3 mid = (mesh.positions[mesh.triangles[t * 3]] + mesh.positions[mesh.triangles[t * 3 + 1]] +
                                 mesh.positions[mesh.triangles[t * 3 + 2]]) / 3.0f;
            const int cx = std::clamp(static_cast<int>((mid.x - b.min.x) / size.x * kChunkGrid), 0, kChunkGrid - 1);
            const int cz = std::clamp(static_cast<int>((mid.z - b.min.z) / size.z * kChunkGrid), 0, kChunkGrid - 1);
            return static_cast<uint32_t>(cz * kChunkGrid + cx);
        };
        constexpr size_t cells = static_cast<size_t>(kChunkGrid) * kChunkGrid;
        chunkCount.assign(cells + 1, 0);
        for (size_t t = 0; t < tris; ++t) ++chunkCount[cellOf(t) + 1];
        for (size_t c = 0; c < cells; ++c) chunkCount[c + 1] += chunkCount[c];   // first triangle of each patch
        std::vector<uint32_t> at(chunkCount.begin(), chunkCount.end() - 1);
        chunkOrder.resize(mesh.triangles.size());
        std::vector<Vector3> lo(cells, Vector3(std::numeric_limits<float>::max())), hi(cells, Vector3(-std::numeric_limits<float>::max()));
        for (size_t t = 0; t < tris; ++t) {
            const uint32_t c = cellOf(t);
            const uint32_t slot = at[c]++;
            for (int k = 0; k < 3; ++k) {
                const uint32_t v = mesh.triangles[t * 3 + static_cast<size_t>(k)];
                chunkOrder[static_cast<size_t>(slot) * 3 + static_cast<size_t>(k)] = v;
                lo[c] = glm::min(lo[c], mesh.positions[v]);
                hi[c] = glm::max(hi[c], mesh.positions[v]);
            }
        }
        for (size_t c = 0; c < cells; ++c) {
            const uint32_t first = chunkCount[c], count = chunkCount[c + 1] - chunkCount[c];
            if (count == 0) continue;
            g.chunks.push_back({first * 3, count * 3, (lo[c] + hi[c]) * 0.5f, glm::length(hi[c] - lo[c]) * 0.5f});
        }
        return chunkOrder;
    }

    // Render calls this once in 300 frames. The slot of a dead mesh goes on the free list with its
    // GL buffers kept; for a dead target texture the framebuffer and depth buffer are deleted.
    void Sweep() {
        for (size_t i = 0; i < meshes.size(); ++i) {
            GpuMesh& g = meshes[i];
            // Clearing owner also marks the slot as listed, so the next sweep does not push it a
            // second time.
            if (g.owner && g.life.expired()) {
                g.owner = nullptr;
                g.indexCount = 0;
                freeSlots.push_back(static_cast<uint32_t>(i + 1));
            }
        }
        for (size_t i = 0; i < targets.size();) {
            if (targets[i].texture.expired()) {
                glDeleteFramebuffers(1, &targets[i].fbo);
                glDeleteRenderbuffers(1, &targets[i].depth);
                // The last entry fills the gap and i stays where it is, so that the moved entry is
                // checked too.
                targets[i] = targets.back();
                targets.pop_back();
            } else {
                ++i;
            }
        }
    }

    // --- static batches: one world-space mesh per material, layer and patch of sea ---
    // The patches let the view test drop the batches of islands out of sight: one batch per
    // material for the whole sea drew every island's triangles every frame.
    static constexpr float kBatchCell = 700.0f;   // world units
    void RebuildBatches() {
        auto& reg = RenderRegistry::Get();
        // Batches are kept while the registry's static version stands still, so a change to a
        // static renderer shows here once that version moves.
        if (batchVersion == reg.staticVersion) return;
        batchVersion = reg.staticVersion;
        // The batches hold the owning pointers to their meshes; once those are gone, Sweep finds
        // the slots expired and frees them.
        batches.clear();
        for (MeshRenderer* r : reg.renderers.items) {
            if (!r->isStatic || !r->visible || !r->mesh || !r->mesh->Valid()) continue;
            int layer = r->gameObject().layer();
            const Vector3 at = r->transform().position();
            // floor rather than a plain cast, so that cells next to zero stay apart: x = -10 gives
            // cell -1 and x = 10 gives cell 0, where a cast would give 0 for both.
            const int cx = static_cast<int>(std::floor(at.x / kBatchCell)), cz = static_cast<int>(std::floor(at.z / kBatchCell));
            StaticBatch* b = nullptr;
            for (auto& x : batches)
                if (x.material == r->material && x.layer == layer && x.cellX == cx && x.cellZ == cz) b = &x;
            if (!b) {
                batches.push_back({r->material, layer, cx, cz, Mesh::Create("static batch")});
                // push_back may have moved the vector, so the pointer is taken from it afterwards.
                b = &batches.back();
            }
            r->mesh->Trim();   // kept on the CPU for the next rebuild: without spare capacity
            // Vertices are written in world space, which is why DrawCamera draws batches with an
            // identity matrix.
            b->mesh->Append(*r->mesh, r->transform().localToWorldMatrix());
        }
        // Marked after the last append, so that Upload finds a new version with the complete
        // geometry.
        for (auto& b : batches) b.mesh->MarkChanged();
    }

    // --- drawing ---
    Program* UseLit(uint32_t variant) {
        Program* chosen = &lit[variant];
        if (!Ensure(*chosen, ShaderProgram::Lit, variant)) {
            chosen = &lit[0];   // the plain variant stands in
            if (!Ensure(*chosen, ShaderProgram::Lit, 0)) return nullptr;
        }
        UseProgram(chosen->id);
        return chosen;
    }

    // The camera's shared values into the "Frame" buffer, bound for every lit program.
    void WriteFrameBlock(Camera& cam, const Matrix4& viewProj) {
        const auto& rs = RenderSettings::Get();
        FrameBlock f{};
        std::memcpy(f.viewProj, glm::value_ptr(viewProj), sizeof f.viewProj);
        Light* light = Light::main();
        Vector3 ld = light ? light->direction() : Vec::Normalized(Vector3(0.3f, -1.0f, 0.4f));
        Color lc = light ? light->color : Color::White();
        float li = light ? light->intensity : 1.0f;
        Vector3 cp = cam.transform().position(), cf = cam.transform().forward();
        auto put = [](float* o, float x, float y, float z, float w) { o[0] = x, o[1] = y, o[2] = z, o[3] = w; };
        put(f.lightDir, ld.x, ld.y, ld.z, 0.0f);
        put(f.lightColor, lc.r * li, lc.g * li, lc.b * li, 0.0f);
        put(f.ambient, rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b, 0.0f);
        put(f.fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b, 1.0f);
        put(f.camPos, cp.x, cp.y, cp.z, cam.orthographic ? 1.0f : 0.0f);
        put(f.camFwd, cf.x, cf.y, cf.z, 0.0f);
        put(f.fogRange, rs.fogStart, rs.fogEnd, 0.0f, 0.0f);
        glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
        glBufferData(GL_UNIFORM_BUFFER, sizeof f, &f, GL_STREAM_DRAW);
        glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameUbo);
        uniformCalls += 2;
    }

    // The slot of a material's values in this camera's "Surface" buffer, written on its first
    // use; materials with equal values share one. withoutColor leaves the colour white (the
    // merged meshes carry it in their vertices).
    uint32_t SurfaceOf(const Material* m, bool withoutColor) {
        const uintptr_t cacheKey = reinterpret_cast<uintptr_t>(m) * 2u + (withoutColor ? 1u : 0u);
        if (auto it = surfaceIndex.find(cacheKey); it != surfaceIndex.end()) return it->second;
        const Material& mat = m ? *m : white;
        uint32_t variant = (mat.texture ? kLitTextured : 0u) |
                           (mat.unlit ? kLitUnlit : (mat.GetFloat("_VertexLit") > 0.5f ? kLitVertexLit : 0u));
        GLuint texture = mat.texture ? TextureHandle(mat.texture.get()) : 0u;
        SurfaceBlock sb{};
        float t = static_cast<float>(Time::timeSinceLevelLoadD());
        float ox = mat.textureOffset.x + mat.GetFloat("_ScrollValueX") + mat.GetFloat("_ScrollSpeedX") * t;
        float oy = mat.textureOffset.y + mat.GetFloat("_ScrollValueY") + mat.GetFloat("_ScrollSpeedY") * t;
        const float c[4] = {mat.color.r, mat.color.g, mat.color.b, mat.color.a};
        const float one[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        const float uv[4] = {ox - std::floor(ox), oy - std::floor(oy), mat.textureScale.x, mat.textureScale.y};
        const float wave[4] = {mat.GetFloat("_WaveHeight"), mat.GetFloat("_WaveLength", 10.0f), mat.GetFloat("_WaveSpeed", 1.0f), t};
        std::memcpy(sb.color, withoutColor ? one : c, sizeof c);
        std::memcpy(sb.uvTransform, uv, sizeof uv);
        std::memcpy(sb.wave, wave, sizeof wave);
        sb.fogOn[0] = (RenderSettings::Get().fog && mat.fog) ? 1.0f : 0.0f;
        std::string content(reinterpret_cast<const char*>(&sb), sizeof sb);
        content.append(reinterpret_cast<const char*>(&variant), sizeof variant);
        content.append(reinterpret_cast<const char*>(&texture), sizeof texture);
        auto [it, added] = surfaceByContent.emplace(std::move(content), static_cast<uint32_t>(surfaces.size()));
        surfaceIndex.emplace(cacheKey, it->second);
        if (!added) return it->second;
        surfaces.push_back({m, variant, texture, std::abs(wave[0])});
        surfaceData.resize(surfaces.size() * static_cast<size_t>(surfaceStride));
        std::memcpy(&surfaceData[(surfaces.size() - 1) * static_cast<size_t>(surfaceStride)], &sb, sizeof sb);
        return it->second;
    }

    // Whether a renderer's mesh is merged rather than drawn from its own buffer: small, and a
    // material colour that vertex colours can carry (bytes: no component above one).
    static bool Mergeable(const MeshRenderer* r) {
        if (r->mesh->vertexCount() > kMergeVertices) return false;
        if (!r->material) return true;
        const Color& c = r->material->color;
        return c.r <= 1.0f && c.g <= 1.0f && c.b <= 1.0f && c.a <= 1.0f && c.r >= 0.0f && c.g >= 0.0f && c.b >= 0.0f &&
               c.a >= 0.0f;
    }

    void GatherMerged(const MeshRenderer* r, bool transparentPass) {
        uint32_t surface = SurfaceOf(r->material.get(), true);
        const uint64_t key = (static_cast<uint64_t>(surfaces[surface].variant) << 56) | (static_cast<uint64_t>(surface) << 32);
        mergeItems.push_back({key, r, surface, transparentPass});
    }

    // Appends a merged mesh in world space; false (nothing appended) when it is out of view or broken.
    bool AppendMerged(const MeshRenderer* r, float margin) {
        const Mesh& mesh = *r->mesh;
        const size_t n = mesh.positions.size();
        if (n == 0 || mesh.triangles.empty()) return false;
        for (uint32_t i : mesh.triangles)
            if (i >= n) return false;   // a broken mesh draws nothing rather than reading past its arrays
        // Written out in plain floats: this runs for every small mesh every frame, and the
        // unoptimised (sanitizer) builds the tests run pay heavily for the vector library's calls.
        const float* M = glm::value_ptr(r->transform().localToWorldMatrix());
        const bool hasN = mesh.normals.size() == n, hasU = mesh.uvs.size() == n, hasC = mesh.colors.size() == n;
        const Color tint = r->material ? r->material->color : Color::White();
        const uint8_t tintBytes[4] = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        const size_t base = mergeVerts.size();
        mergeVerts.resize(base + n);
        float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        float hi[3] = {-lo[0], -lo[1], -lo[2]};
        MeshVertex* out = &mergeVerts[base];
        const Vector3* pos = mesh.positions.data();
        for (size_t i = 0; i < n; ++i) {
            MeshVertex& v = out[i];
            const float x = pos[i].x, y = pos[i].y, z = pos[i].z;
            v.p[0] = M[0] * x + M[4] * y + M[8] * z + M[12];
            v.p[1] = M[1] * x + M[5] * y + M[9] * z + M[13];
            v.p[2] = M[2] * x + M[6] * y + M[10] * z + M[14];
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], v.p[k]);
                hi[k] = std::max(hi[k], v.p[k]);
            }
            float nx = 0.0f, ny = 1.0f, nz = 0.0f;
            if (hasN) nx = mesh.normals[i].x, ny = mesh.normals[i].y, nz = mesh.normals[i].z;
            v.n[0] = M[0] * nx + M[4] * ny + M[8] * nz;
            v.n[1] = M[1] * nx + M[5] * ny + M[9] * nz;
            v.n[2] = M[2] * nx + M[6] * ny + M[10] * nz;
            v.uv[0] = hasU ? mesh.uvs[i].x : 0.0f;
            v.uv[1] = hasU ? mesh.uvs[i].y : 0.0f;
            if (hasC) {
                const Color& c = mesh.colors[i];
                v.c[0] = byte(c.r * tint.r), v.c[1] = byte(c.g * tint.g), v.c[2] = byte(c.b * tint.b), v.c[3] = byte(c.a * tint.a);
            } else {
                std::memcpy(v.c, tintBytes, 4);
            }
        }
        const Vector3 lo3(lo[0], lo[1], lo[2]), hi3(hi[0], hi[1], hi[2]);
        if (!frustum.Sees((lo3 + hi3) * 0.5f, glm::length(hi3 - lo3) * 0.5f + margin + 0.01f)) {
            mergeVerts.resize(base);
            return false;
        }
        const uint32_t b = static_cast<uint32_t>(base);
        for (uint32_t i : mesh.triangles) mergeIdx.push_back(b + i);
        triangles += static_cast<int>(mesh.triangles.size() / 3);
        return true;
    }

    // Builds this camera's merged buffer: runs of one material's values, opaque first.
    void BuildMerged() {
        mergeRuns.clear();
        mergeVerts.clear();
        mergeIdx.clear();
        if (mergeItems.empty()) return;
        std::stable_sort(mergeItems.begin(), mergeItems.end(), [](const MergeItem& a, const MergeItem& b) {
            if (a.transparent != b.transparent) return b.transparent;
            return a.key < b.key;
        });
        for (const MergeItem& it : mergeItems) {
            const uint32_t first = static_cast<uint32_t>(mergeIdx.size());
            if (!AppendMerged(it.renderer, surfaces[it.surface].margin)) continue;
            if (!mergeRuns.empty() && mergeRuns.back().surface == it.surface && mergeRuns.back().transparent == it.transparent)
                mergeRuns.back().indexCount += static_cast<uint32_t>(mergeIdx.size()) - first;
            else
                mergeRuns.push_back({it.surface, first, static_cast<uint32_t>(mergeIdx.size()) - first, it.transparent});
        }
        if (mergeRuns.empty()) return;
        BindVao(mergeVao);
        glBindBuffer(GL_ARRAY_BUFFER, mergeVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mergeVerts.size() * sizeof(MeshVertex)), mergeVerts.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergeIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mergeIdx.size() * sizeof(uint32_t)), mergeIdx.data(),
                     GL_STREAM_DRAW);
    }

    // Draws the merged runs of one pass; identityAt is the instance slot holding the identity.
    void DrawMerged(bool transparentPass, size_t identityAt) {
        Program* prog = nullptr;
        for (const MergeRun& run : mergeRuns) {
            if (run.transparent != transparentPass) continue;
            const SurfaceSlot& slot = surfaces[run.surface];
            prog = UseLit(slot.variant);
            if (!prog) continue;
            glBindBufferRange(GL_UNIFORM_BUFFER, kSurfaceBinding, surfaceUbo,
                              static_cast<GLintptr>(run.surface) * surfaceStride, sizeof(SurfaceBlock));
            ++uniformCalls;
            if (slot.texture) BindTex(slot.texture);
            BindVao(mergeVao);
            PointInstances(identityAt);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(run.firstIndex) * sizeof(uint32_t)));
            ++drawCalls;
        }
    }

    // Queues a mesh for this camera when it is in view.
    void Gather(GpuMesh* g, const Material* material, const Matrix4& model, bool transparentPass) {
        if (g->indexCount == 0) return;
        uint32_t surface = SurfaceOf(material, false);
        if (!Visible(*g, model, surfaces[surface].margin)) return;
        const uint32_t meshSlot = static_cast<uint32_t>(g - meshes.data());
        uint64_t key = (static_cast<uint64_t>(surfaces[surface].variant) << 56) | (static_cast<uint64_t>(surface) << 32) | meshSlot;
        // What spans the view (the sea) goes last among the opaque meshes: the depth test
        // then skips its pixels behind ships and islands instead of shading them twice.
        const float s = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        if (!transparentPass && g->radius * s > kSpanning) key |= 1ull << 63;
        (transparentPass ? transparentItems : opaqueItems)
            .push_back({key, meshSlot, surface, static_cast<uint32_t>(models.size())});
        models.push_back(model);
    }

    // Points the bound vertex array's model attributes at instance slot `first` onwards.
    void PointInstances(size_t first) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                                  reinterpret_cast<void*>(first * sizeof(Matrix4) + c * sizeof(Vector4)));
    }

    // Sorts a pass and appends its models to the instance data in the order it is drawn.
    void SortPass(std::vector<DrawItem>& items) {
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
        for (const DrawItem& it : items) instanceData.push_back(models[it.model]);
    }

    // Draws a sorted pass whose models start at instanceBase: each run of one mesh with one
    // material is one instanced call.
    void DrawItems(const std::vector<DrawItem>& items, size_t instanceBase) {
        uint32_t boundSurface = ~0u;
        Program* prog = nullptr;
        for (size_t i = 0; i < items.size();) {
            size_t j = i + 1;
            while (j < items.size() && items[j].key == items[i].key) ++j;
            const DrawItem& it = items[i];
            const SurfaceSlot& slot = surfaces[it.surface];
            if (it.surface != boundSurface) {
                prog = UseLit(slot.variant);
                boundSurface = it.surface;
                glBindBufferRange(GL_UNIFORM_BUFFER, kSurfaceBinding, surfaceUbo,
                                  static_cast<GLintptr>(it.surface) * surfaceStride, sizeof(SurfaceBlock));
                ++uniformCalls;
                if (slot.texture) BindTex(slot.texture);
            }
            const size_t first = instanceBase;
            instanceBase += j - i;
            if (prog) {
                const GpuMesh& g = meshes[it.mesh];
                BindVao(g.vao);
                PointInstances(first);
                const GLsizei n = static_cast<GLsizei>(j - i);
                if (n == 1 && !g.chunks.empty()) {
                    DrawChunks(g, models[it.model], slot.margin);
                    i = j;
                    continue;
                }
                if (n == 1)
                    glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
                else
                    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, n);
                ++drawCalls;
                if (n > 1) ++instancedDraws;
                triangles += g.indexCount / 3 * n;
            }
            i = j;
        }
    }

    // The patches of a large mesh that are in view, neighbours in the index buffer joined, in one call.
    std::vector<GLsizei> rangeCounts;
    std::vector<const void*> rangeStarts;
    void DrawChunks(const GpuMesh& g, const Matrix4& model, float margin) {
        rangeCounts.clear();
        rangeStarts.clear();
        const float s = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        uint32_t end = ~0u;
        int drawn = 0;
        for (const GpuMesh::Chunk& c : g.chunks) {
            if (!frustum.Sees(Vector3(model * Vector4(c.center, 1.0f)), c.radius * s + margin + 0.01f)) continue;
            if (c.firstIndex == end) {
                rangeCounts.back() += static_cast<GLsizei>(c.indexCount);
            } else {
                rangeCounts.push_back(static_cast<GLsizei>(c.indexCount));
                rangeStarts.push_back(reinterpret_cast<const void*>(static_cast<size_t>(c.firstIndex) * sizeof(uint32_t)));
            }
            end = c.firstIndex + c.indexCount;
            drawn += static_cast<int>(c.indexCount);
        }
        if (rangeCounts.empty()) return;
        if (rangeCounts.size() == 1)
            glDrawElements(GL_TRIANGLES, rangeCounts[0], GL_UNSIGNED_INT, rangeStarts[0]);
        else
            glMultiDrawElements(GL_TRIANGLES, rangeCounts.data(), GL_UNSIGNED_INT, rangeStarts.data(),
                                static_cast<GLsizei>(rangeCounts.size()));
        ++drawCalls;
        triangles += drawn / 3;
    }

    bool Visible(const GpuMesh& g, const Matrix4& model, float margin) const {
        Vector3 c = Vector3(model * Vector4(g.center, 1.0f));
        float s = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        return frustum.Sees(c, g.radius * s + margin + 0.01f);
    }

    void EnsureQuadIndices(size_t quadsNeeded) {
        if (quadsNeeded <= quadIboQuads) return;
        size_t n = std::max(quadsNeeded, quadIboQuads * 2 + 256);
        std::vector<uint32_t> idx(n * 6);
        for (size_t q = 0; q < n; ++q) {
            uint32_t b = static_cast<uint32_t>(q * 4);
            uint32_t* o = &idx[q * 6];
            o[0] = b, o[1] = b + 1, o[2] = b + 2, o[3] = b, o[4] = b + 2, o[5] = b + 3;
        }
        BindVao(quadVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                     GL_STATIC_DRAW);
        quadIboQuads = n;
    }

    // uv is (x, y, width, height), and the corners run from low u and low v up, across and down
    // again. With uv (0.5, 0, 0.5, 1) corner 0 gets (0.5, 0) and corner 2 gets (1, 1). The order
    // has to match the indices of EnsureQuadIndices.
    void PushQuad(const Vector3 c[4], const Vector4& uv, const Color& col) {
        const float us[4] = {uv.x, uv.x, uv.x + uv.z, uv.x + uv.z};
        const float vs[4] = {uv.y, uv.y + uv.w, uv.y + uv.w, uv.y};
        uint8_t b[4] = {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)};
        for (int i = 0; i < 4; ++i) {
            QuadVertex v;
            v.p[0] = c[i].x, v.p[1] = c[i].y, v.p[2] = c[i].z;
            v.uv[0] = us[i], v.uv[1] = vs[i];
            std::memcpy(v.c, b, 4);
            quads.push_back(v);
        }
    }

    // Draws quads[first..] as one call with one texture.
    void FlushQuads(size_t firstQuad, size_t count, const Texture* tex) {
        if (count == 0) return;
        BindTex(TextureHandle(tex));
        glUniform1f(sprite.Loc("uUseTex"), tex ? 1.0f : 0.0f);
        ++uniformCalls;
        BindVao(quadVao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstQuad * 6 * sizeof(uint32_t)));
        ++drawCalls;
        triangles += static_cast<int>(count * 2);
    }

    void DrawSpritesAndParticles(Camera& cam, const Matrix4& viewProj) {
        auto& reg = RenderRegistry::Get();
        Vector3 right = cam.transform().right(), up = cam.transform().up();
        quads.clear();
        spriteOrder.clear();
        for (const SpriteRenderer* s : reg.sprites.items)
            if (s->visible && cam.DrawsLayer(s->gameObject().layer())) spriteOrder.push_back(s);
        // By order, then texture so that sprites sharing a picture go in one call.
        std::sort(spriteOrder.begin(), spriteOrder.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->texture.get() < b->texture.get();
        });
        Vector3 c[4];
        for (const SpriteRenderer* s : spriteOrder) {
            s->Corners(right, up, c);
            PushQuad(c, s->uvRect, s->color);
        }
        size_t spriteQuads = quads.size() / 4;
        // Particle systems follow, one run per system (each has its texture and blending).
        runs.clear();
        for (const ParticleSystem* ps : reg.particles.items) {
            if (ps->particleCount() == 0 || !cam.DrawsLayer(ps->gameObject().layer())) continue;
            size_t first = quads.size() / 4;
            for (const Particle& p : ps->particles()) {
                float h = ps->SizeOf(p) * 0.5f;
                Vector3 w = ps->WorldPosition(p);
                Vector3 r = right * h, u = up * h;
                c[0] = w - r - u, c[1] = w - r + u, c[2] = w + r + u, c[3] = w + r - u;
                PushQuad(c, {0, 0, 1, 1}, ps->ColorOf(p));
            }
            runs.push_back({first, quads.size() / 4 - first, ps});
        }
        if (quads.empty() || !Ensure(sprite, ShaderProgram::Sprite)) return;
        EnsureQuadIndices(quads.size() / 4);
        UseProgram(sprite.id);
        uniformCalls += 4;
        glUniformMatrix4fv(sprite.Loc("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        const auto& rs = RenderSettings::Get();
        Vector3 cp = cam.transform().position();
        glUniform4f(sprite.Loc("uCamPos"), cp.x, cp.y, cp.z, 0.0f);
        glUniform4f(sprite.Loc("uFogColor"), rs.fogColor.r, rs.fogColor.g, rs.fogColor.b, 1.0f);
        glUniform3f(sprite.Loc("uFog"), rs.fogStart, rs.fogEnd, rs.fog ? 1.0f : 0.0f);
        BindVao(quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertex)), quads.data(),
                     GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        size_t runStart = 0;
        for (size_t i = 1; i <= spriteQuads; ++i) {
            if (i == spriteQuads || spriteOrder[i]->texture != spriteOrder[runStart]->texture) {
                FlushQuads(runStart, i - runStart, spriteOrder[runStart]->texture.get());
                runStart = i;
            }
        }
        for (const Run& r : runs) {
            if (r.ps->settings.additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            FlushQuads(r.first, r.count, r.ps->settings.texture.get());
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    RenderTarget* TargetFor(const std::shared_ptr<Texture>& tex, bool withDepth) {
        for (auto& t : targets)
            if (t.texture.lock() == tex) {
                if (t.w == tex->width() && t.h == tex->height() && (t.depth != 0) == withDepth) return &t;
            }
        RenderTarget rt;
        rt.texture = tex;
        rt.w = tex->width();
        rt.h = tex->height();
        // A lazy picture is painted now: painting it later (the idle work does) would mark it
        // changed and send its blank pixels over what the camera drew into it.
        tex->pixels();
        if (tex->gpuHandle == 0) glGenTextures(1, &tex->gpuHandle);
        BindTex(tex->gpuHandle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.w, rt.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        tex->gpuVersion = tex->version();   // the picture now lives on the GPU; CPU pixels are not sent
        tex->DropPixels();                   // (the fog's 4 MB of blank pixels; painted again if read, under the same version)
        glGenFramebuffers(1, &rt.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, rt.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex->gpuHandle, 0);
        if (withDepth) {   // as large as the picture: the fog's would be 4 MB of software renderer memory
            glGenRenderbuffers(1, &rt.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, rt.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt.w, rt.h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rt.depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Warning("Render texture '{0}' cannot be drawn into", tex->name());
        targets.push_back(rt);
        return &targets.back();
    }

    void DrawCamera(Camera& cam) {
        int vx = 0, vy = 0, vw = width, vh = height;
        if (cam.targetTexture) {
            RenderTarget* rt = TargetFor(cam.targetTexture, cam.targetDepth);
            glBindFramebuffer(GL_FRAMEBUFFER, rt->fbo);
            vw = rt->w;
            vh = rt->h;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Vector2 o = cam.pixelOrigin(), s = cam.pixelSize();
            vx = static_cast<int>(o.x), vy = static_cast<int>(o.y);
            vw = std::max(1, static_cast<int>(s.x)), vh = std::max(1, static_cast<int>(s.y));
        }
        glViewport(vx, vy, vw, vh);
        glScissor(vx, vy, vw, vh);
        glEnable(GL_SCISSOR_TEST);
        if (cam.clearFlags == Camera::ClearFlags::SolidColor) {
            const Color& bg = cam.backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (cam.clearFlags == Camera::ClearFlags::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        Matrix4 viewProj = cam.projectionMatrix() * cam.viewMatrix();
        frustum.From(viewProj);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        opaqueItems.clear();
        transparentItems.clear();
        models.clear();
        surfaces.clear();
        surfaceIndex.clear();
        surfaceByContent.clear();
        surfaceData.clear();
        mergeItems.clear();
        for (auto& b : batches) {
            if (!cam.DrawsLayer(b.layer)) continue;
            GpuMesh* g = Upload(b.mesh);
            // The batch is built from its renderers' meshes again when they change; until then
            // only the GPU copy is drawn, so the CPU one (several MB for the whole sea) goes.
            if (b.mesh->vertexCount()) b.mesh->DropArrays();
            size_t before = opaqueItems.size();
            Gather(g, b.material.get(), Matrix4(1.0f), false);
            if (opaqueItems.size() > before) ++staticBatches;
        }
        for (const MeshRenderer* r : RenderRegistry::Get().renderers.items) {
            if (r->isStatic || !r->visible || !r->mesh || !cam.DrawsLayer(r->gameObject().layer())) continue;
            const bool transparentPass = r->material && r->material->transparent;
            if (Mergeable(r)) {
                GatherMerged(r, transparentPass);
                continue;
            }
            GpuMesh* g = Upload(r->mesh);
            Gather(g, r->material.get(), r->transform().localToWorldMatrix(), transparentPass);
        }
        BuildMerged();
        if (!opaqueItems.empty() || !transparentItems.empty() || !mergeRuns.empty()) {
            instanceData.clear();
            SortPass(opaqueItems);
            SortPass(transparentItems);
            const size_t identityAt = instanceData.size();
            instanceData.push_back(Matrix4(1.0f));
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(Matrix4)),
                         instanceData.data(), GL_STREAM_DRAW);
            glBindBuffer(GL_UNIFORM_BUFFER, surfaceUbo);
            glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(surfaceData.size()), surfaceData.data(), GL_STREAM_DRAW);
            ++uniformCalls;
            WriteFrameBlock(cam, viewProj);
            DrawMerged(false, identityAt);   // the small meshes first: they hide what lies behind them
            DrawItems(opaqueItems, 0);
            if (!transparentItems.empty() || !mergeRuns.empty()) {
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                DrawMerged(true, identityAt);
                DrawItems(transparentItems, opaqueItems.size());
                glDepthMask(GL_TRUE);
                glDisable(GL_BLEND);
            }
        }
        DrawSpritesAndParticles(cam, viewProj);
        if (cam.targetTexture) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Where a picture sits in the atlas, as offset and scale of its uvs; false when it is not
    // kept there (large, tiled, mipmapped or pixel-sharp pictures, or no room).
    bool AtlasRect(const Texture* ct, Vector4& rect) {
        if (!ct || ct->wrap != Texture::Wrap::Clamp || ct->mipmaps || ct->filter != Texture::Filter::Linear ||
            ct->width() > kAtlasMaxPicture || ct->height() > kAtlasMaxPicture || ct->width() < 1 || ct->height() < 1)
            return false;
        Texture* t = const_cast<Texture*>(ct);   // the GPU bookkeeping fields belong to the backend
        if (t->gpuHandle == 0) glGenTextures(1, &t->gpuHandle);   // its name keys the atlas and comes back when it dies
        auto it = atlas.find(t->gpuHandle);
        if (it != atlas.end() && (it->second.w != t->width() || it->second.h != t->height())) {
            atlas.erase(it);   // grown (the font's glyphs): placed again
            it = atlas.end();
        }
        if (it == atlas.end()) {
            AtlasEntry e;
            if (!Place(t->width(), t->height(), e)) {
                // Full, maybe of pictures since dropped or grown: packed afresh from the next
                // frame on (not now: this frame's earlier batches read the places they have).
                atlasFull = true;
                return false;
            }
            e.version = t->version() - 1;   // copied below
            it = atlas.emplace(t->gpuHandle, e).first;
        }
        AtlasEntry& e = it->second;
        if (e.version != t->version()) CopyToAtlas(*t, e);
        const float s = 1.0f / static_cast<float>(kAtlasSize);
        rect = {static_cast<float>(e.x) * s, static_cast<float>(e.y) * s, static_cast<float>(e.w) * s, static_cast<float>(e.h) * s};
        return true;
    }

    // Shelf packing, each picture with a border of its edge pixels so filtering never reads a neighbour.
    bool Place(int w, int h, AtlasEntry& e) {
        const int pw = w + 2 * kAtlasPad, ph = h + 2 * kAtlasPad;
        if (shelfX + pw > kAtlasSize) {
            shelfY += shelfH;
            shelfX = shelfH = 0;
        }
        if (pw > kAtlasSize || shelfY + ph > kAtlasSize) return false;
        e.x = shelfX + kAtlasPad;
        e.y = shelfY + kAtlasPad;
        e.w = w;
        e.h = h;
        shelfX += pw;
        shelfH = std::max(shelfH, ph);
        return true;
    }

    void CopyToAtlas(Texture& t, AtlasEntry& e) {
        const std::vector<uint8_t>& px = static_cast<const Texture&>(t).pixels();
        const int w = e.w, h = e.h, pw = w + 2 * kAtlasPad, ph = h + 2 * kAtlasPad;
        if (px.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
        atlasStaging.resize(static_cast<size_t>(pw) * static_cast<size_t>(ph) * 4);
        for (int y = 0; y < ph; ++y) {
            const int sy = std::clamp(y - kAtlasPad, 0, h - 1);
            for (int x = 0; x < pw; ++x) {
                const int sx = std::clamp(x - kAtlasPad, 0, w - 1);
                std::memcpy(&atlasStaging[(static_cast<size_t>(y) * static_cast<size_t>(pw) + static_cast<size_t>(x)) * 4],
                            &px[(static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 4], 4);
            }
        }
        BindTex(atlasTex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, e.x - kAtlasPad, e.y - kAtlasPad, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE,
                        atlasStaging.data());
        e.version = t.version();
        t.DropPixels();   // a lazy picture is painted again if its pixels are ever read
        ++uploads;
    }

    // Adds a list to this frame's interface buffer: each command's vertices moved into the
    // atlas where its picture is there, and joined to the previous batch when it has the same
    // texture and clip (the commands stay in their order, so the picture is the same).
    void AddUiList(const UiDrawList& list) {
        if (list.indices.empty() || list.vertices.empty()) return;
        const uint32_t base = static_cast<uint32_t>(uiVerts.size());
        const size_t nv = list.vertices.size();
        uiVerts.resize(base + nv);
        for (size_t i = 0; i < nv; ++i) {
            const UiVertex& v = list.vertices[i];
            uiVerts[base + i] = {{v.position.x, v.position.y}, {v.uv.x, v.uv.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, 0.0f};
        }
        uiDone.assign(nv, 0);
        for (const UiDrawCommand& c : list.commands) {
            if (c.indexCount == 0 || c.firstIndex + c.indexCount > list.indices.size()) continue;
            auto clampi = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi))); };
            int x = clampi(c.clip.x, width), y = clampi(c.clip.y, height);
            int w = clampi(c.clip.x + c.clip.z, width) - x, h = clampi(c.clip.y + c.clip.w, height) - y;
            if (w <= 0 || h <= 0) continue;
            const uint32_t* idx = &list.indices[c.firstIndex];
            bool inRange = true;   // a vertex outside the list, or uvs that tile, keep the picture's own texture
            for (uint32_t k = 0; k < c.indexCount && inRange; ++k) {
                if (idx[k] >= nv) {
                    inRange = false;
                    break;
                }
                const Vector2& uv = list.vertices[idx[k]].uv;
                if (c.texture && (uv.x < -0.001f || uv.x > 1.001f || uv.y < -0.001f || uv.y > 1.001f)) inRange = false;
            }
            if (!inRange && std::any_of(idx, idx + c.indexCount, [nv](uint32_t i) { return i >= nv; })) continue;
            Vector4 r;
            bool remap = true;
            GLuint tex = atlasTex;
            if (!c.texture) {   // untextured: every vertex reads the atlas's white block
                const float s = 1.0f / static_cast<float>(kAtlasSize);
                r = {whiteAt.x * s, whiteAt.y * s, 0.0f, 0.0f};
            } else if (!inRange || !AtlasRect(c.texture, r)) {
                remap = false;
                tex = TextureHandle(c.texture);
            }
            for (uint32_t k = 0; k < c.indexCount; ++k) {
                const uint32_t i = idx[k];
                if (uiDone[i]) continue;
                uiDone[i] = 1;
                UiGpuVertex& v = uiVerts[base + i];
                if (remap) {
                    v.uv[0] = r.x + std::clamp(v.uv[0], 0.0f, 1.0f) * r.z;
                    v.uv[1] = r.y + std::clamp(v.uv[1], 0.0f, 1.0f) * r.w;
                }
                v.alphaTex = c.alphaTexture ? 1.0f : 0.0f;
            }
            const uint32_t first = static_cast<uint32_t>(uiIdx.size());
            for (uint32_t k = 0; k < c.indexCount; ++k) uiIdx.push_back(base + idx[k]);
            UiBatch* last = uiBatches.empty() ? nullptr : &uiBatches.back();
            if (last && last->texture == tex && last->x == x && last->y == y && last->w == w && last->h == h &&
                last->firstIndex + last->indexCount == first)
                last->indexCount += c.indexCount;
            else
                uiBatches.push_back({tex, x, y, w, h, first, c.indexCount});
        }
    }

    // Makes the atlas, or empties it, with a white block first for the untextured commands.
    void ResetAtlas() {
        if (!atlasTex) {
            glGenTextures(1, &atlasTex);
            BindTex(atlasTex);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        atlas.clear();
        shelfX = shelfY = shelfH = 0;
        atlasFull = false;
        AtlasEntry e;
        Place(1, 1, e);
        const int side = 1 + 2 * kAtlasPad;
        atlasStaging.assign(static_cast<size_t>(side * side) * 4, 255);
        BindTex(atlasTex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, e.x - kAtlasPad, e.y - kAtlasPad, side, side, GL_RGBA, GL_UNSIGNED_BYTE,
                        atlasStaging.data());
        whiteAt = {static_cast<float>(e.x) + 0.5f, static_cast<float>(e.y) + 0.5f};
    }

    void DrawUiBatches() {
        if (uiBatches.empty()) return;
        BindVao(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVerts.size() * sizeof(UiGpuVertex)), uiVerts.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIdx.size() * sizeof(uint32_t)), uiIdx.data(),
                     GL_STREAM_DRAW);
        for (const UiBatch& b : uiBatches) {
            glScissor(b.x, b.y, b.w, b.h);
            BindTex(b.texture);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
            ++drawCalls;
            triangles += static_cast<int>(b.indexCount / 3);
        }
    }

    void BuildOverlay() {
        // These are the previous frame's numbers, since Render fills RenderStats after the
        // interface has been drawn.
        const auto& st = RenderStats::Get();
        char text[160];
        std::snprintf(text, sizeof text, "fps %.1f   frame %.2f ms   draw calls %d   triangles %d", st.fps, st.frameMs,
                      st.drawCalls, st.triangles);
        overlayList.Clear();
        const float scale = 2.0f, margin = 8.0f;
        float tw = static_cast<float>(stb_easy_font_width(text)) * scale;
        float th = 12.0f * scale;
        auto rect = [&](float x0, float y0, float x1, float y1, Color col) {
            // Indices count from the vertices already in the list: the second rectangle starts at
            // vertex 4 and gets 4, 5, 6, 4, 6, 7.
            uint32_t b = static_cast<uint32_t>(overlayList.vertices.size());
            overlayList.vertices.push_back({{x0, y0}, {0, 0}, col});
            overlayList.vertices.push_back({{x0, y1}, {0, 1}, col});
            overlayList.vertices.push_back({{x1, y1}, {1, 1}, col});
            overlayList.vertices.push_back({{x1, y0}, {1, 0}, col});
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) overlayList.indices.push_back(b + i);
        };
        float top = static_cast<float>(height) - margin;
        // The dark backing goes in first, so that the letters are drawn over it.
        rect(margin, top - th - 8.0f, margin + tw + 12.0f, top, Color(0, 0, 0, 0.6f));
        // stb_easy_font gives quads in a top-left, y-down space: 16 bytes per vertex.
        fontBuf.resize(64 * 1024);
        unsigned char white[4] = {255, 255, 255, 255};
        // Returns the number of quads written. At 64 bytes each, the buffer has room for 1024.
        int nq = stb_easy_font_print(0, 0, text, white, fontBuf.data(), static_cast<int>(fontBuf.size()));
        for (int q = 0; q < nq; ++q) {
            const float* v = reinterpret_cast<const float*>(fontBuf.data() + static_cast<size_t>(q) * 64);
            // A quad is four vertices of four floats, so v[0] and v[1] are one corner and v[8] and
            // v[9] the opposite one. Subtracting y from top turns the font's downward axis into
            // the upward one used here.
            float x0 = margin + 6.0f + v[0] * scale, x1 = margin + 6.0f + v[8] * scale;
            float y0 = top - 4.0f - v[1] * scale, y1 = top - 4.0f - v[9] * scale;
            rect(x0, y1, x1, y0, Color(1.0f, 0.95f, 0.6f, 1.0f));
        }
        // One command covers the backing and the text. Its null texture makes TextureHandle supply
        // the white one, so the vertex colours decide what is seen.
        overlayList.commands.push_back({nullptr, 0, static_cast<uint32_t>(overlayList.indices.size())});
    }

    void DrawInterface() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        if (!Ensure(ui, ShaderProgram::Interface)) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        UseProgram(ui.id);
        glUniform2f(ui.Loc("uScreen"), static_cast<float>(width), static_cast<float>(height));
        ++uniformCalls;
        if (!atlasTex || atlasFull) ResetAtlas();
        uiVerts.clear();
        uiIdx.clear();
        uiBatches.clear();
        for (const UiDrawList* l : UiRenderQueue::Sorted())
            if (l) AddUiList(*l);
        if (overlay) {
            BuildOverlay();
            AddUiList(overlayList);
        }
        DrawUiBatches();
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
    }

    void WriteShot() {
        std::string path;
        // Swapping empties shotPath, so a request is tried once, whether or not the file can be
        // written.
        path.swap(shotPath);
        shot.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The finished frame is in the back buffer, so this has to run before the window swaps its
        // buffers.
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.data());
        // OpenGL reads rows bottom-up; PNG rows go top-down. Alpha is forced opaque.
        size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> flipped(shot.size());
        // With height 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
        for (int y = 0; y < height; ++y)
            std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * row], &shot[static_cast<size_t>(y) * row], row);
        for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
        if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
            ++shotFailures;
            Log::Error("Screenshot {0} could not be written", path);
        } else {
            Log::Info("Screenshot written to {0}", path);
        }
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

GlRenderer::~GlRenderer() {
    Impl& m = *impl_;
    for (auto& g : m.meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& t : m.targets) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteRenderbuffers(1, &t.depth);
    }
    GLuint bufs[] = {m.quadVbo, m.quadIbo, m.uiVbo, m.uiIbo, m.frameUbo, m.surfaceUbo, m.instanceVbo, m.mergeVbo, m.mergeIbo};
    glDeleteBuffers(9, bufs);
    GLuint vaos[] = {m.quadVao, m.uiVao, m.mergeVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &m.whiteTex);
    if (m.atlasTex) glDeleteTextures(1, &m.atlasTex);
    for (Program& p : m.lit)
        if (p.id) glDeleteProgram(p.id);
    for (Program* p : {&m.sprite, &m.ui})
        if (p->id) glDeleteProgram(p->id);
}

bool GlRenderer::Init(std::string& error) {
    Impl& m = *impl_;
    // The interface program now, which the first frame draws and which shows that the driver
    // builds our shaders at all; the rest when a frame first needs them (a fault in one of
    // them is logged then, and the shader test builds every program of every target).
    if (!Link(m.ui, ShaderProgram::Interface, error)) return false;
    glGenTextures(1, &m.whiteTex);
    glBindTexture(GL_TEXTURE_2D, m.whiteTex);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &m.quadVao);
    glGenBuffers(1, &m.quadVbo);
    glGenBuffers(1, &m.quadIbo);
    glBindVertexArray(m.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.quadVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.quadIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), reinterpret_cast<void*>(20));

    glGenVertexArrays(1, &m.uiVao);
    glGenBuffers(1, &m.uiVbo);
    glGenBuffers(1, &m.uiIbo);
    glBindVertexArray(m.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.uiIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiGpuVertex), reinterpret_cast<void*>(offsetof(UiGpuVertex, p)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiGpuVertex), reinterpret_cast<void*>(offsetof(UiGpuVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiGpuVertex), reinterpret_cast<void*>(offsetof(UiGpuVertex, c)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiGpuVertex), reinterpret_cast<void*>(offsetof(UiGpuVertex, alphaTex)));
    glBindVertexArray(0);
    glGenVertexArrays(1, &m.mergeVao);
    glGenBuffers(1, &m.mergeVbo);
    glGenBuffers(1, &m.mergeIbo);
    glBindVertexArray(m.mergeVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.mergeVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.mergeIbo);
    SetMeshAttributes();
    glBindVertexArray(0);
    glGenBuffers(1, &m.frameUbo);
    glGenBuffers(1, &m.surfaceUbo);
    glGenBuffers(1, &m.instanceVbo);
    GLint align = 256;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
    const GLsizei block = static_cast<GLsizei>(sizeof(SurfaceBlock));
    align = std::max<GLint>(align, 1);
    m.surfaceStride = (block + align - 1) / align * align;
    GpuReleaseQueue::Enable();
    m.lastFrame = m.fpsWindowStart = Impl::Now();
    m.quads.reserve(4096);
    return true;
}

void GlRenderer::SetViewport(int w, int h) {
    // Kept at 1 or more, so that a window of size 0 still gives a usable viewport and screenshot
    // size.
    impl_->width = std::max(1, w);
    impl_->height = std::max(1, h);
}

void GlRenderer::SetOverlay(bool on) { impl_->overlay = on; }
bool GlRenderer::overlay() const { return impl_->overlay; }
int GlRenderer::screenshotFailures() const { return impl_->shotFailures; }
// One request is held at a time: a second path before the next Render replaces the first, and an
// empty one cancels it.
void GlRenderer::RequestScreenshot(const std::string& path) { impl_->shotPath = path; }

void GlRenderer::Render(Scene& /*scene*/) {
    Impl& m = *impl_;
    m.drawCalls = m.triangles = m.uploads = m.staticBatches = 0;
    m.programChanges = m.vaoBinds = m.textureBinds = m.uniformCalls = m.instancedDraws = 0;
    // Nothing is taken as bound across frames (textures may have been deleted since).
    m.boundProgram = m.boundVao = m.boundTex = ~0u;
    glActiveTexture(GL_TEXTURE0);
    auto& released = GpuReleaseQueue::Enable().textures;   // pictures whose Texture died since the last frame
    if (!released.empty()) {
        for (GLuint t : released) m.atlas.erase(t);   // its space is taken back when the atlas is next packed afresh
        glDeleteTextures(static_cast<GLsizei>(released.size()), released.data());
        released.clear();
    }

    if (++m.sweepCounter % 300 == 0) m.Sweep();
    m.RebuildBatches();

    // Cameras draw lowest depth first; with none, the frame is cleared to the fog colour.
    m.cams.clear();
    for (Camera* c : RenderRegistry::Get().cameras.items) m.cams.push_back(c);
    for (size_t i = 1; i < m.cams.size(); ++i)   // insertion sort: few cameras, keeps equal depths in order
        for (size_t j = i; j > 0 && m.cams[j]->depth < m.cams[j - 1]->depth; --j) std::swap(m.cams[j], m.cams[j - 1]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m.width, m.height);
    if (m.cams.empty()) {
        const Color& f = RenderSettings::Get().fogColor;
        glClearColor(f.r, f.g, f.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* c : m.cams) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->renderOnRequest && !c->TakeRenderRequest()) continue;
        m.DrawCamera(*c);
    }
    m.DrawInterface();
    if (!m.shotPath.empty()) m.WriteShot();

    auto& st = RenderStats::Get();
    st.drawCalls = m.drawCalls;
    st.triangles = m.triangles;
    st.uploads = m.uploads;
    st.staticBatches = m.staticBatches;
    st.instancedDraws = m.instancedDraws;
    st.programChanges = m.programChanges;
    st.vertexArrayBinds = m.vaoBinds;
    st.textureBinds = m.textureBinds;
    st.uniformCalls = m.uniformCalls;
    double now = Impl::Now();
    st.frameMs = static_cast<float>((now - m.lastFrame) * 1000.0);
    m.lastFrame = now;
    ++m.fpsFrames;
    if (now - m.fpsWindowStart >= 0.5) {
        st.fps = static_cast<float>(m.fpsFrames / (now - m.fpsWindowStart));
        m.fpsFrames = 0;
        m.fpsWindowStart = now;
    }
}

}  // namespace gw
