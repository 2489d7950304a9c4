// The mip chains that pictures take in are made in main memory, beside their decoding, and must be the very ones that
// the graphics driver would make of the same pixels: every picture then looks the same to the pixel at every scale.

#include "engine/render/BitmapDecoding.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "support/Paths.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace Engine {
namespace {

// The driver's own chain of the same premultiplied pixels, read back level by level through a framebuffer.
std::vector<Bitmap> driversMipChain(const Bitmap& pixels) {
    Display::EnsureContext();
    GLint framebufferBefore = 0, textureBefore = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebufferBefore);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &textureBefore);
    GLuint texture = 0, framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(
        GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width, pixels.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    std::vector<Bitmap> chain;
    for (int level = 1, width = pixels.Width, height = pixels.Height; width > 1 || height > 1; ++level) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        Bitmap& read = chain.emplace_back(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.Pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebufferBefore));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureBefore));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return chain;
}

Bitmap noise(int width, int height) {
    std::mt19937 random(static_cast<unsigned>(width * 7919 + height));
    Bitmap picture(width, height);
    for (Color32& pixel : picture.Pixels)
        pixel = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
            static_cast<uint8_t>(random())};
    return picture;
}

// How many texels of each level differ from the driver's; -1 for a level of another size, or one missing.
std::vector<int> differencesFromDriver(const TexturePixels& prepared) {
    const std::vector<Bitmap> expected = driversMipChain(prepared.Pixels);
    std::vector<int> differences(std::max(expected.size(), prepared.MipChain.size()), -1);
    for (size_t level = 0; level < std::min(expected.size(), prepared.MipChain.size()); ++level) {
        const Bitmap& made = prepared.MipChain[level];
        if (made.Width != expected[level].Width || made.Height != expected[level].Height)
            continue;
        differences[level] = 0;
        for (size_t i = 0; i < made.Pixels.size(); ++i)
            differences[level] += made.Pixels[i] != expected[level].Pixels[i];
    }
    return differences;
}

bool isTheDriversOwn(const std::vector<int>& differences) {
    return std::ranges::all_of(differences, [](int count) { return count == 0; });
}

// A size whose chain could round differently from the driver's anywhere is left to the driver; every size of the
// game's own pictures is made here.
TEST(MipChain, IsTheDriversOwnForEveryPictureOfTheGameAndOddSizes) {
    struct Size {
        int Width, Height;
        bool MadeHere;
    };
    for (const Size& size : {Size{2, 1, true}, {1, 2, true}, {3, 3, true}, {5, 2, true}, {7, 40, true}, {40, 40, true},
             {39, 17, true}, {37, 1, true}, {1, 37, true}, {97, 26, true}, {129, 65, true}, {640, 480, true},
             {1024, 512, true}, {1024, 1024, true}, {4096, 1288, true}, {1288, 4096, true}, {4096, 2048, true},
             {301, 157, false}, {2047, 3, false}, {3001, 7, false}, {1000, 1000, false}, {333, 777, false}}) {
        const TexturePixels prepared = TexturePixels::Prepare(noise(size.Width, size.Height), TextureFilter::Mipmapped);
        EXPECT_EQ(!prepared.MipChain.empty(), size.MadeHere) << size.Width << " x " << size.Height;
        if (!prepared.MipChain.empty()) {
            const std::vector<int> differences = differencesFromDriver(prepared);
            EXPECT_TRUE(isTheDriversOwn(differences))
                << size.Width << " x " << size.Height << ": " << testing::PrintToString(differences);
        }
    }

    EXPECT_TRUE(TexturePixels::Prepare(Bitmap(0, 5), TextureFilter::Mipmapped).MipChain.empty());

    // The content's own pictures and the logo, readied as the loader readies them, so that a picture of another size
    // is held to the same.
    std::vector<std::string> pictures{Paths::Build("assets/Logo.png")};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Build("content")))
        if (entry.path().extension() == ".png")
            pictures.push_back(entry.path());
    EXPECT_GE(pictures.size(), 4);
    for (const std::string& picture : pictures) {
        const TexturePixels prepared = DecodeFileInBackground(picture, TextureFilter::Mipmapped).get();
        EXPECT_FALSE(prepared.MipChain.empty()) << picture;
        const std::vector<int> differences = differencesFromDriver(prepared);
        EXPECT_TRUE(isTheDriversOwn(differences)) << picture << ": " << testing::PrintToString(differences);
    }
}

} // namespace
} // namespace Engine
