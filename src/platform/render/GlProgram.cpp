/*
 * Builds shader programs from shared preludes and a caller's sources, and numbers the OpenGL
 * contexts so that a program can tell whether its own is still the live one. A program notes the
 * number when it is made, so setGlContextAlive(true) has to come first. If linking fails, the
 * compiler's complaints are thrown, or the linker's if the compiler had none.
 */
#include "platform/render/GlProgram.h"

#include <GLES3/gl3.h>

#include "platform/base/Errors.h"

namespace brim {
namespace {

// The attribute locations match GlProgram::Attribute. The closing directive restarts the line
// count, so that complaints point into the caller's source.
constexpr std::string_view kVertexPrelude = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_texCoord;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_slotAndGrey;
uniform vec4 u_projection;
out vec2 v_texCoord;
out vec4 v_color;
flat out vec2 v_slotAndGrey;
void place(vec2 position) {
    gl_Position = vec4(position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_slotAndGrey = a_slotAndGrey;
}
#line 1
)";

constexpr std::string_view kUsualVertexSource = "void main() { place(a_position); }";

constexpr std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 v_texCoord;
in vec4 v_color;
flat in vec2 v_slotAndGrey;
uniform sampler2D u_texture;
out vec4 fragColor;
#line 1
)";

unsigned contextsMade = 0;
bool isContextAlive = false;

/// Answers the compiler's complaint, or nothing.
std::string attachShader(GLuint program, GLenum kind, std::string_view prelude, std::string_view source) {
    const std::string text = std::string(prelude).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // Zeroed, so that a shader that compiles yields an empty string.
    std::array<char, 1024> complaint{};
    if (!isCompiled)
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // This only marks the shader; it goes when the program it is attached to is deleted.
    glDeleteShader(shader);
    return complaint.data();
}

} // namespace

unsigned liveGlContext() {
    return isContextAlive ? contextsMade : 0;
}

void setGlContextAlive(bool isAlive) {
    isContextAlive = isAlive;
    // The count rises and never falls back, so a new context isn't taken for an older one.
    contextsMade += isAlive;
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : _name(glCreateProgram()) {
    std::string complaint =
        attachShader(_name, GL_VERTEX_SHADER, kVertexPrelude, vertexSource.empty() ? kUsualVertexSource : vertexSource);
    complaint += attachShader(_name, GL_FRAGMENT_SHADER, kFragmentPrelude, fragmentSource);
    glLinkProgram(_name);
    GLint isLinked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> linkComplaint{};
        glGetProgramInfoLog(_name, linkComplaint.size(), nullptr, linkComplaint.data());
        // The destructor doesn't run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(_name);
        fail(complaint.empty() ? linkComplaint.data() : complaint);
    }
    _projection = location("u_projection");
}

GlProgram::~GlProgram() {
    if (isAlive())
        glDeleteProgram(_name);
}

void GlProgram::use() const {
    glUseProgram(_name);
}

int GlProgram::location(const char* uniform) const {
    return glGetUniformLocation(_name, uniform);
}

// Sets the uniform of whichever program is in use, so use() has to come first.
void GlProgram::setProjection(float scaleX, float scaleY, float offsetX, float offsetY) const {
    glUniform4f(_projection, scaleX, scaleY, offsetX, offsetY);
}

} // namespace brim
