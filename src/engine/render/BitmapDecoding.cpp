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

} // namespace

std::future<Bitmap> DecodeInBackground(std::string_view fileBytes) {
    startDecoders();
    return std::async(std::launch::async, [fileBytes] {
        const ForeignThread thread;
        return Bitmap::Decode(fileBytes);
    });
}

std::future<Bitmap> DecodeFileInBackground(std::string path) {
    startDecoders();
    return std::async(std::launch::async, [path = std::move(path)] {
        const ForeignThread thread;
        const std::optional<std::string> bytes = SafeFile::Read(path);
        if (!bytes)
            throw DataError("Cannot read " + path);
        return Bitmap::Decode(*bytes);
    });
}

} // namespace Engine
