/*
 * Links GLSL sources into programs that shaders of equal sources share, and keeps the uniforms of
 * those shaders apart. Use finds or links the program, makes it current and, if another shader
 * used it last, replays this shader's own values. The Set overloads pack their argument for set,
 * which records it in both shader and program, then sends it to GL. They need the program that Use
 * leaves current.
 */
#include "engine/render/Shader.h"

#include "engine/render/Display.h"

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

constexpr const char* Prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The buffer starts zeroed, so an empty log gives an empty string; a longer one is cut at 2047
// characters.
std::string messagesOf(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

// Returns the compiler's messages.
std::string attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    // GLSL wants the version line before all else, so the prelude goes first. With null lengths,
    // GL reads each piece up to its terminating zero.
    const std::array<const char*, 2> pieces{Prelude, source.c_str()};
    glShaderSource(stage, pieces.size(), pieces.data(), nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    std::string messages = messagesOf(stage, glGetShaderInfoLog);
    // Still attached, the stage is only marked here and goes with the program.
    glDeleteShader(stage);
    return messages;
}

} // namespace

struct Shader::Program {
    unsigned Handle = 0;
    int Context = 0;
    std::map<std::string, int, std::less<>> Locations;
    // The shader whose uniforms it holds, and the kind of each uniform that any of its shaders has set.
    const Shader* User = nullptr;
    std::map<int, Value::Kind> Touched;
};

namespace {

// Made once for each pair of sources, they are never deleted while their context lasts. The list itself outlives every
// shader, those of static materials too, which the program's exit destroys in an order of its own.
std::map<std::pair<std::string, std::string>, Shader::Program>& programs() {
    static auto* made = new std::map<std::pair<std::string, std::string>, Shader::Program>;
    return *made;
}

GLuint link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    std::string messages = attachStage(program, GL_VERTEX_SHADER, vertexSource);
    messages += attachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile fails the link too, so this one check covers both stages.
    if (!linked) {
        messages += messagesOf(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw std::runtime_error("A shader does not compile: " + messages);
    }
    return program;
}

} // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
    // A later shader made at this same address would otherwise pass for the last user and skip the
    // replay of its uniforms.
    if (program && program->User == this)
        program->User = nullptr;
}

void Shader::Use() {
    if (!program)
        program = &programs()[{vertexSource, fragmentSource}];
    if (!program->Handle || program->Context != Display::ContextNumber()) {
        // If link throws, the shared entry stays as it was and the next Use tries again. The
        // assignment below also empties Locations, User and Touched, which belong to the old
        // program.
        const GLuint made = link(vertexSource, fragmentSource);
        *program = {.Handle = made, .Context = Display::ContextNumber()};
    }
    glUseProgram(program->Handle);
    // Another shader may already have relinked the shared program, so each one checks its own
    // values. Locations from the old program mean nothing in the new one.
    if (valuesContext != program->Context) {
        values.clear();
        valuesContext = program->Context;
    }
    if (program->User == this)
        return;
    // What this shader never set is as the program was before any shader set it.
    for (const auto& [location, kind] : program->Touched) {
        // If another shader set a Vec3 at location 4 and this one never did, it gets three zeros
        // there.
        const auto own = values.find(location);
        apply(location, own != values.end() ? own->second : Value{.Type = kind});
    }
    program->User = this;
}

void Shader::set(std::string_view uniform, const Value& value) {
    auto found = program->Locations.find(uniform);
    if (found == program->Locations.end()) {
        const std::string name(uniform);
        // A uniform that the program lacks is remembered too, as -1, so GL is asked once for each
        // name.
        found = program->Locations.emplace(name, glGetUniformLocation(program->Handle, name.c_str())).first;
    }
    const int location = found->second;
    if (location < 0)
        return;
    values[location] = value;
    program->Touched[location] = value.Type;
    apply(location, value);
}

void Shader::apply(int location, const Value& value) {
    const float* floats = value.Floats.data();
    switch (value.Type) {
    case Value::Int: glUniform1i(location, value.Integer); break;
    case Value::Float: glUniform1f(location, floats[0]); break;
    case Value::Vec2: glUniform2fv(location, 1, floats); break;
    case Value::Vec3: glUniform3fv(location, 1, floats); break;
    case Value::Vec4: glUniform4fv(location, 1, floats); break;
    case Value::Mat4: glUniformMatrix4fv(location, 1, GL_FALSE, floats); break;
    }
}

void Shader::Set(std::string_view uniform, int value) {
    set(uniform, {.Type = Value::Int, .Integer = value});
}

void Shader::Set(std::string_view uniform, float value) {
    set(uniform, {.Type = Value::Float, .Floats = {value}});
}

void Shader::Set(std::string_view uniform, const glm::vec2& value) {
    set(uniform, {.Type = Value::Vec2, .Floats = {value.x, value.y}});
}

void Shader::Set(std::string_view uniform, const glm::vec3& value) {
    set(uniform, {.Type = Value::Vec3, .Floats = {value.x, value.y, value.z}});
}

void Shader::Set(std::string_view uniform, const glm::vec4& value) {
    set(uniform, {.Type = Value::Vec4, .Floats = {value.x, value.y, value.z, value.w}});
}

void Shader::Set(std::string_view uniform, const glm::mat4& value) {
    Value matrix{.Type = Value::Mat4};
    // glm keeps the columns one after another, as GL expects them, so 16 floats copy in one run.
    std::copy_n(&value[0].x, matrix.Floats.size(), matrix.Floats.begin());
    set(uniform, matrix);
}

} // namespace Engine
