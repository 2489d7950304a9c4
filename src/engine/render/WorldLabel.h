#pragma once

#include "engine/canvas/Fonts.h"
#include "engine/render/WorldSprite.h"

#include <string>

namespace Engine {

// One line of outlined text in the world. Tint colours it and Height, 1 at first, is the height of the line.
class WorldLabel : public WorldSprite {
public:
    std::string Text;
    Engine::Font Font = Font::Title;
    // The point of the text that sits on Position, from (0, 0) top left to (1, 1) bottom right.
    glm::vec2 Pivot{0.5f, 0.5f};

    WorldLabel() { Height = 1; }

protected:
    Material* CurrentMaterial() override;

private:
    std::string shownText;
    Engine::Font shownFont = Font;
};

} // namespace Engine
