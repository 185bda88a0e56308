// The bare anchor of the window frame: an SDL window with a GL 3.3 core context drawing a given
// number of draw calls and triangles a frame (depth-tested, lit by one directional light, like
// the game's opaque meshes, with a blended share like its transparent ones), vsync off. Prints
// the mean frame time and the peak resident memory in the same form as the game's "--report".
// Usage: bare_frame DRAWS TRIANGLES [FRAMES]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <GL/glew.h>
#include <SDL.h>

#include "BareWindow.h"

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
out vec3 vNormal;
void main() {
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float l = 0.35 + 0.65 * max(dot(normalize(vNormal), normalize(vec3(0.3, 1.0, 0.2))), 0.0);
    fragColor = vec4(uColor.rgb * l, uColor.a);
}
)";

GLuint Compile(GLenum stage, const char* src) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
}

struct Vertex {
    float p[3];
    float n[3];
};

}  // namespace

int main(int argc, char** argv) {
    const int draws = argc > 1 ? std::max(1, std::atoi(argv[1])) : 270;
    const int triangles = argc > 2 ? std::max(draws, std::atoi(argv[2])) : 50000;
    const int frames = argc > 3 ? std::max(10, std::atoi(argv[3])) : 400;
    bare::Window win;
    if (!bare::Open("bare_frame", "bare frame", 24, win)) return 1;
    SDL_Window* w = win.window;
    glewExperimental = GL_TRUE;
    glewInit();
    glGetError();

    GLuint prog = glCreateProgram();
    glAttachShader(prog, Compile(GL_VERTEX_SHADER, kVertex));
    glAttachShader(prog, Compile(GL_FRAGMENT_SHADER, kFragment));
    glLinkProgram(prog);
    const GLint locViewProj = glGetUniformLocation(prog, "uViewProj");
    const GLint locModel = glGetUniformLocation(prog, "uModel");
    const GLint locColor = glGetUniformLocation(prog, "uColor");

    // Draw 0 is a plane that fills the view, as the sea does, with a quarter of the triangles;
    // every other draw is a fan of triangles forming a low cone, spread over a grid in view,
    // about as many pixels as the islands, ships and decorations of a view of the sea.
    const int seaTriangles = draws > 1 ? triangles / 4 : triangles;
    const int perDraw = draws > 1 ? (triangles - seaTriangles) / (draws - 1) : 0;
    struct Piece {
        GLuint vao;
        GLsizei count;
        float x, z;
        bool blended;
    };
    std::vector<Piece> pieces;
    int drawnTriangles = 0;
    for (int d = 0; d < draws; ++d) {
        std::vector<Vertex> v;
        if (d == 0) {
            // The sea: a grid of quads 4000 units wide around the view.
            const int cells = std::max(1, static_cast<int>(std::sqrt(seaTriangles / 2.0)));
            const float size = 4000.0f, step = size / static_cast<float>(cells);
            for (int j = 0; j < cells; ++j)
                for (int i = 0; i < cells; ++i) {
                    const float x0 = -size * 0.5f + static_cast<float>(i) * step, z0 = -size * 0.5f + static_cast<float>(j) * step;
                    const Vertex a{{x0, 0, z0}, {0, 1, 0}}, b{{x0 + step, 0, z0}, {0, 1, 0}};
                    const Vertex c{{x0 + step, 0, z0 + step}, {0, 1, 0}}, e{{x0, 0, z0 + step}, {0, 1, 0}};
                    v.insert(v.end(), {a, c, b, a, e, c});
                }
        }
        const int n = d == 0 ? 0 : perDraw;
        v.reserve(v.size() + static_cast<size_t>(n) * 3);
        for (int i = 0; i < n; ++i) {
            const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
            const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(n);
            const float r = 6.0f;
            Vertex tip{{0.0f, 3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
            Vertex b0{{r * std::cos(a0), 0.0f, r * std::sin(a0)}, {std::cos(a0), 0.5f, std::sin(a0)}};
            Vertex b1{{r * std::cos(a1), 0.0f, r * std::sin(a1)}, {std::cos(a1), 0.5f, std::sin(a1)}};
            v.push_back(tip);
            v.push_back(b0);
            v.push_back(b1);
        }
        Piece p{};
        GLuint vbo = 0;
        glGenVertexArrays(1, &p.vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(p.vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
        p.count = static_cast<GLsizei>(v.size());
        drawnTriangles += static_cast<int>(v.size() / 3);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(draws))));
        p.x = (static_cast<float>(d % side) - side * 0.5f) * 14.0f;
        p.z = (static_cast<float>(d / side)) * 14.0f + 20.0f;
        if (d == 0) p.x = p.z = 0.0f;
        p.blended = d % 2 == 1;   // about half of the game's meshes are transparent at sea
        pieces.push_back(p);
    }
    // A camera above the grid looking down the middle of it, and a ground plane behind it all.
    const float fov = 1.0f, aspect = 1280.0f / 720.0f, nearZ = 0.3f, farZ = 2000.0f;
    const float f = 1.0f / std::tan(fov * 0.5f);
    float proj[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (farZ + nearZ) / (nearZ - farZ), -1, 0, 0, 2 * farZ * nearZ / (nearZ - farZ), 0};
    // View: camera at (0, 60, -40) looking at (0, 0, 60): a plain look-at, written out.
    const float ex = 0, ey = 60, ez = -40, cx = 0, cy = 0, cz = 60;
    float fx = cx - ex, fy = cy - ey, fz = cz - ez;
    float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    fx /= fl, fy /= fl, fz /= fl;
    float sx = fy * 0 - fz * 1, sy = fz * 0 - fx * 0, sz = fx * 1 - fy * 0;   // f x up(0,1,0)
    float sl = std::sqrt(sx * sx + sy * sy + sz * sz);
    sx /= sl, sy /= sl, sz /= sl;
    float ux = sy * fz - sz * fy, uy = sz * fx - sx * fz, uz = sx * fy - sy * fx;
    float view[16] = {sx, ux, -fx, 0, sy, uy, -fy, 0, sz, uz, -fz, 0,
                      -(sx * ex + sy * ey + sz * ez), -(ux * ex + uy * ey + uz * ez), fx * ex + fy * ey + fz * ez, 1};
    float vp[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += proj[k * 4 + r] * view[c * 4 + k];
            vp[c * 4 + r] = s;
        }

    double total = 0;
    int measured = 0;
    std::vector<double> times;
    for (int frame = 0; frame < frames + 30; ++frame) {
        auto t0 = std::chrono::steady_clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glViewport(0, 0, 1280, 720);
        glClearColor(0.2f, 0.55f, 0.75f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glUseProgram(prog);
        glUniformMatrix4fv(locViewProj, 1, GL_FALSE, vp);
        for (int pass = 0; pass < 2; ++pass) {   // opaque, then blended without depth writes
            if (pass == 1) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            }
            for (const Piece& p : pieces) {
                if (p.blended != (pass == 1)) continue;
                float model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, p.x, 0, p.z, 1};
                glUniformMatrix4fv(locModel, 1, GL_FALSE, model);
                glUniform4f(locColor, 0.8f, 0.7f, 0.5f, p.blended ? 0.6f : 1.0f);
                glBindVertexArray(p.vao);
                glDrawArrays(GL_TRIANGLES, 0, p.count);
            }
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        SDL_GL_SwapWindow(w);
        auto t1 = std::chrono::steady_clock::now();
        if (frame >= 30) {   // past the shader warm-up
            const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
            total += ms;
            times.push_back(ms);
            ++measured;
        }
    }
    std::sort(times.begin(), times.end());
    auto rank = [&](double q) {   // nearest rank
        size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(times.size())));
        return times[std::clamp<size_t>(i, 1, times.size()) - 1];
    };
    std::printf("{\"frames\":%d,\"mean_ms\":%.4f,\"median_ms\":%.4f,\"p99_ms\":%.4f,\"max_ms\":%.4f,\"draw_calls\":%d,"
                "\"triangles\":%d,\"peak_rss_mb\":%.1f}\n",
                measured, total / measured, rank(0.5), rank(0.99), rank(1.0), draws, drawnTriangles, bare::PeakRssMb());
    bare::Close(win);
    return 0;
}
