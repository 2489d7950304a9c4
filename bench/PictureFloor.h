#pragma once

#include <array>

namespace Engine {
class Material;
}

// What the renderer alone holds and takes to show the game's pictures: the floors that the memory and the start are
// measured against draw the same square with the same three textures.
namespace Bench {

// The game's two atlases and its terrain sheet, under the content folder, each drawn through the uniform beside it.
inline constexpr std::array<const char*, 3> FloorPictures{
    "JsonAtlasData/GameArt.png", "JsonAtlasData/Icons.png", "Terrain/core.png"};
inline constexpr std::array<const char*, 3> FloorUniforms{"uFirst", "uSecond", "uThird"};

// Puts on screen a square that samples all three, and gives its material to take the textures.
Engine::Material& ShowFloorSquare();

} // namespace Bench
