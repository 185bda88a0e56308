/*
 * Defines the OpenGL function pointers, null until Load fills them from the current context.
 */
#include "engine/backend/sdl/GlApi.h"

#include <SDL.h>

namespace gw {
#define GW_GL_DEFINE(type, name) type name = nullptr;
GW_GL_FUNCTIONS(GW_GL_DEFINE)
#undef GW_GL_DEFINE

bool GlApi::Load(std::string& missing) {
// The lookup returns from Load at the first null result, leaving the pointers after it in the list
// unset.
#define GW_GL_LOAD(type, name)                                                  \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));              \
    if (!name) {                                                                \
        missing = #name;                                                        \
        return false;                                                           \
    }
    GW_GL_FUNCTIONS(GW_GL_LOAD)
#undef GW_GL_LOAD
    return true;
}

}  // namespace gw
