#pragma once

#include "engine/render/Color.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// A picture with its depth and stencil, kept off screen for as long as what it shows stays the same, and copied whole
// into a frame. The surface must have one sample a pixel, as the kept picture does; the picture takes the depth format
// of the surface it is drawn for.
class KeptPicture {
public:
    KeptPicture() = default;
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;
    ~KeptPicture();

    // Whether a picture can stand in for drawing on the bound surface: one with one sample a pixel, while drawing is
    // rasterised.
    static bool SuitsBoundSurface();
    // Whether the picture was drawn at the size of the bound surface and in this state.
    bool Holds(const std::vector<uint64_t>& state) const;
    // Whether the state is that of the frame before, which it remembers for the next. A picture pays once what it
    // shows stands, not in every frame of a change.
    bool Stood(const std::vector<uint64_t>& state);
    // Directs drawing into the picture, at the size of the bound surface and cleared to the colour, for the state
    // given. EndDrawing goes back to that surface. False, with nothing changed, if the driver cannot make the picture.
    bool BeginDrawing(std::vector<uint64_t> state, Color background);
    void EndDrawing();
    // Into the bound surface, colour, depth and stencil. False if the surface cannot take them, and then nothing is
    // copied.
    bool CopyInto();
    // How many times it has been drawn since the process began, for tests.
    int DrawnCount() const { return drawnCount; }

private:
    enum Storage { ColorStorage, DepthStorage, StorageCount };

    // Makes the storage fit the bound surface and its viewport, and remembers both. False if the driver cannot.
    bool fitBoundSurface();
    void release();

    int width = 0;
    int height = 0;
    int context = 0;
    // That of the surfaces it is copied into.
    unsigned depthFormat = 0;
    std::vector<uint64_t> state;
    std::vector<uint64_t> offered;
    unsigned framebuffer = 0;
    std::array<unsigned, StorageCount> storage{};
    int surface = 0;
    std::array<int, 4> viewport{};
    int drawnCount = 0;
};

} // namespace Engine
