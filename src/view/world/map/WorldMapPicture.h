#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Game {

// The island as a small picture: a square of one colour for each tile that has been seen, and the places worth an icon.
// Points are pixels from the picture's lower left corner, as the island's rows count from the south.
class WorldMapPicture {
public:
    static constexpr int Side = 512;

    enum class Landmark { PlayerBase, Enemy, FriendlyBase, Ruins };

    struct Marker {
        Landmark Kind;
        glm::ivec2 Center;
    };

    // Fits the island in play.
    WorldMapPicture();

    const int CellSize;
    const glm::ivec2 Offset;

    Bitmap Draw(bool showDomain) const;
    // Bases and ruins each get one; of smaller enemies, only the first in each block of tiles.
    std::vector<Marker> Markers() const;

    glm::ivec2 CenterOf(int x, int y) const { return cornerOf(x, y) + CellSize / 2; }
    // The column and row at a point; nothing in the margins.
    std::optional<glm::ivec2> TileAt(glm::vec2 point) const;

private:
    glm::ivec2 cornerOf(int x, int y) const;
};

} // namespace Game
