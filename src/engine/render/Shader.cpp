#include "engine/render/Shader.h"

#include "engine/render/Display.h"

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

constexpr const char* Prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

std::string messagesOf(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

// Returns the compiler's messages.
std::string attachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const std::array<const char*, 2> pieces{Prelude, source.c_str()};
    glShaderSource(stage, pieces.size(), pieces.data(), nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    std::string messages = messagesOf(stage, glGetShaderInfoLog);
    glDeleteShader(stage);
    return messages;
}

} // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
    if (handle && Display::HasContext())
        glDeleteProgram(handle);
}

void Shader::Use() {
    if (!handle)
        link();
    glUseProgram(handle);
}

void Shader::link() {
    const GLuint program = glCreateProgram();
    std::string messages = attachStage(program, GL_VERTEX_SHADER, vertexSource);
    messages += attachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        messages += messagesOf(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw std::runtime_error("A shader does not compile: " + messages);
    }
    handle = program;
}

int Shader::locate(std::string_view uniform) {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        const std::string name(uniform);
        found = locations.emplace(name, glGetUniformLocation(handle, name.c_str())).first;
    }
    return found->second;
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(locate(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(locate(uniform), value);
}

void Shader::Set(std::string_view uniform, const glm::vec2& value) {
    glUniform2fv(locate(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const glm::vec3& value) {
    glUniform3fv(locate(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const glm::vec4& value) {
    glUniform4fv(locate(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const glm::mat4& value) {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace Engine
