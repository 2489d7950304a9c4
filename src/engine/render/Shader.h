#pragma once

#include <glm/fwd.hpp>

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

// A GLSL ES 3.00 program, compiled at its first use. The sources leave out the version and precision lines.
//
// Shaders of the same sources share one program for as long as the context lasts: a software renderer builds a
// program's code anew for each program object, even for sources it has seen, and again for each drawing state it
// meets, so a program drawn once ahead of time serves every shader of its sources after. Each shader still draws with
// its own uniforms only: what another one set is undone as it takes the program over.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    // Only while drawing. Throws std::runtime_error with the compiler's message if the sources are faulty.
    void Use();

    // These follow Use. A uniform that the program lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const glm::vec2& value);
    void Set(std::string_view uniform, const glm::vec3& value);
    void Set(std::string_view uniform, const glm::vec4& value);
    void Set(std::string_view uniform, const glm::mat4& value);

    // What the shaders of the same sources share.
    struct Program;

private:
    // A uniform's value as a shader set it. Those of a kind that are left zero are the program's own before any is set.
    struct Value {
        enum Kind { Int, Float, Vec2, Vec3, Vec4, Mat4 } Type = Int;
        std::array<float, 16> Floats{};
        int Integer = 0;
    };
    static void apply(int location, const Value& value);
    void set(std::string_view uniform, const Value& value);

    std::string vertexSource;
    std::string fragmentSource;
    Program* program = nullptr;
    // By location in the program of that context.
    std::map<int, Value> values;
    int valuesContext = 0;
};

} // namespace Engine
