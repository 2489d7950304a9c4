#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// The frame's colour where the interface's opaque boxes cover it, kept in a texture between frames with what each
// cover showed when its pixels were taken, so that a cover that shows the same again can be drawn back in from it.
// Drawing from a texture keeps the frame's drawing whole, where a copy into the frame would make a software renderer
// finish what it has gathered so far and start again.
class CoverPicture {
public:
    // Whole pixels from the top left: left, top, right and bottom.
    using Area = std::array<int, 4>;
    // A cover's area and what its pixels depend on.
    struct Cover {
        Area Pixels{};
        std::vector<uint64_t> State;
        bool operator==(const Cover&) const = default;
    };

    CoverPicture() = default;
    CoverPicture(const CoverPicture&) = delete;
    CoverPicture& operator=(const CoverPicture&) = delete;
    ~CoverPicture();

    // Whether the texture holds the cover's pixels as they are in this state, taken from a surface of the bound
    // one's size.
    bool Holds(const Cover& cover) const;
    // Copies the bound surface's colour within the smallest rectangle around the areas given into the texture, and
    // from then on holds each of the frame's covers that lies within it, in its state in this frame. What the frame
    // no longer covers is let go; a cover of no pixel is never held.
    void Take(std::span<const Area> areas, std::span<const Cover> frame);
    // The texture, for sampling at the frame's own pixels, made to fit the bound surface if it does not.
    void Bind(int unit);
    // How many times pixels have been taken since the process began, for tests.
    int TakenCount() const { return takenCount; }

private:
    // Makes the texture fit the bound surface. False if the driver cannot.
    bool fitBoundSurface();
    void release();

    int width = 0;
    int height = 0;
    int context = 0;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    std::vector<Cover> held;
    int takenCount = 0;
};

} // namespace Engine
