#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/GlApi.h"

namespace engine {

/// A linked shader program and its uniform locations by name.
class GlProgram {
  public:
    /// Compiles and links; false with the compiler's log in `error`.
    bool Build(const char* header, std::string_view vertex, std::string_view fragment,
               std::string& error);
    ~GlProgram();

    /// Makes it the program that draws.
    void Use() const { gl::UseProgram(id_); }
    /// A uniform's location (-1 when the shaders have none of that name), looked up once.
    GLint Uniform(const char* name);
    GLuint id() const { return id_; }

  private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
