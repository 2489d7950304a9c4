#pragma once

#include <glm/fwd.hpp>

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// A GLSL ES 3.00 program, compiled at its first use. The sources leave out the version and precision lines.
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

private:
    void link();
    int locate(std::string_view uniform);

    std::string vertexSource;
    std::string fragmentSource;
    std::map<std::string, int, std::less<>> locations;
    unsigned handle = 0;
};

} // namespace Engine
