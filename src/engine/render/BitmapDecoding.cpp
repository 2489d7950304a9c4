#include "engine/render/BitmapDecoding.h"

#include <SDL_image.h>

namespace Engine {

namespace {

// SDL frees what it keeps for a thread, such as its last error, only for threads that it started itself.
struct ForeignThread {
    ~ForeignThread() { SDL_TLSCleanup(); }
};

} // namespace

std::future<Bitmap> DecodeInBackground(std::string_view fileBytes) {
    // Left to itself the decoder starts on first use, which two threads may reach together.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
    return std::async(std::launch::async, [fileBytes] {
        const ForeignThread thread;
        return Bitmap::Decode(fileBytes);
    });
}

} // namespace Engine
