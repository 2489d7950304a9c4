#include "engine/render/BitmapDecoding.h"

#include "core/util/DataError.h"
#include "core/util/SafeFile.h"

#include <SDL_image.h>

#include <optional>

namespace Engine {

namespace {

// SDL frees what it keeps for a thread, such as its last error, only for threads that it started itself.
struct ForeignThread {
    ~ForeignThread() { SDL_TLSCleanup(); }
};

void startDecoders() {
    // Left to itself the decoder starts on first use, which two threads may reach together.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
}

// The file's bytes go before the picture is readied.
Bitmap decodeFile(const std::string& path) {
    const std::optional<std::string> bytes = SafeFile::Read(path);
    if (!bytes)
        throw DataError("Cannot read " + path);
    return Bitmap::Decode(*bytes);
}

} // namespace

std::future<TexturePixels> DecodeInBackground(std::string_view fileBytes, TextureFilter filter) {
    startDecoders();
    return std::async(std::launch::async, [fileBytes, filter] {
        const ForeignThread thread;
        return TexturePixels::Prepare(Bitmap::Decode(fileBytes), filter);
    });
}

std::future<TexturePixels> DecodeFileInBackground(std::string path, TextureFilter filter) {
    startDecoders();
    return std::async(std::launch::async, [path = std::move(path), filter] {
        const ForeignThread thread;
        return TexturePixels::Prepare(decodeFile(path), filter);
    });
}

} // namespace Engine
