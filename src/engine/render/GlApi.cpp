/*
 * Defines the function pointers and fills them from the current OpenGL context.
 */
#include "engine/render/GlApi.h"

#include <SDL.h>

namespace engine::gl {

#define WR_GL_DEFINE(type, name) type name = nullptr;
WR_GL_FUNCTIONS(WR_GL_DEFINE)
#undef WR_GL_DEFINE

bool Load(std::string& error) {
// Stops at the first missing function, so pointers later in the table stay null after a failure.
#define WR_GL_LOAD(type, name)                                        \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                      \
        error = "the OpenGL context lacks gl" #name;                  \
        return false;                                                 \
    }
    WR_GL_FUNCTIONS(WR_GL_LOAD)
#undef WR_GL_LOAD
    return true;
}

}  // namespace engine::gl
