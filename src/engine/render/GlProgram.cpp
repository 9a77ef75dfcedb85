/*
 * Builds a shader program from two sources that share a header, and remembers uniform locations.
 * Build compiles both stages, links them and reports the first failure; Uniform and Use make sense
 * only after it has returned true.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace engine {
namespace {

GLuint Compile(GLenum type, const char* header, std::string_view body, std::string& error) {
    GLuint s = gl::CreateShader(type);
    const char* parts[] = {header, body.data()};
    // Explicit lengths are needed because a string_view need not end in a zero byte.
    const GLint lengths[] = {static_cast<GLint>(std::char_traits<char>::length(header)),
                             static_cast<GLint>(body.size())};
    gl::ShaderSource(s, 2, parts, lengths);
    gl::CompileShader(s);
    GLint ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint length = 0;
    gl::GetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero and is 0 when there is no log; at least one
    // zeroed byte keeps the message a valid string.
    std::vector<char> log(std::max(length, 1));
    gl::GetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error =
        std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    gl::DeleteShader(s);
    return 0;
}

}  // namespace

bool GlProgram::Build(const char* header, std::string_view vertex, std::string_view fragment,
                      std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, header, vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header, fragment, error);
    if (!fs) {
        gl::DeleteShader(vs);
        return false;
    }
    id_ = gl::CreateProgram();
    gl::AttachShader(id_, vs);
    gl::AttachShader(id_, fs);
    gl::LinkProgram(id_);
    // GL keeps an attached shader alive until its program goes, so only our handles are released
    // here.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    GLint ok = 0;
    gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[2048] = {};
    gl::GetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    return false;
}

GlProgram::~GlProgram() {
    if (id_ && gl::DeleteProgram) gl::DeleteProgram(id_);
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = gl::GetUniformLocation(id_, name);
    // A location of -1 is stored too, so an absent name is not asked for again.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace engine
