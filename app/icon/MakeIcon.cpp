// gw_make_icon: draws the game's application icon with the game's own sprite art and writes
// it as a PNG. Run at build time; the installed desktop entry shows it.
//   gw_make_icon OUT.png [SIZE]
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/RunContext.h"
#include "game/art/SpriteArt.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gw_make_icon OUT.png [SIZE]\n");
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "gw_make_icon: SIZE must be 16..1024\n");
        return 2;
    }
    gw::RunContext run;
    auto tex = gw::SpriteArt::GameIcon(size);
    // Textures keep their bottom row first; a PNG starts at the top.
    const std::vector<uint8_t>& px = tex->pixels();
    std::vector<uint8_t> rows(px.size());
    const size_t stride = static_cast<size_t>(size) * 4;
    for (int y = 0; y < size; ++y)
        std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(size - 1 - y) * stride), stride,
                    rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
    if (!stbi_write_png(argv[1], size, size, 4, rows.data(), static_cast<int>(stride))) {
        std::fprintf(stderr, "gw_make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
