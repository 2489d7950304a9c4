/*
 * Turns PNG bytes into rows of Color32 and back, through SDL surfaces. Load reads a file for
 * Decode, which checks the header, lets SDL_image decode, and has FromSurface copy the pixels out.
 * EncodePng goes the other way, writing into a string through a stream of its own.
 */
#include "engine/render/Bitmap.h"

#include "core/util/DataError.h"
#include "core/util/MediaHeader.h"
#include "core/util/Numeric.h"
#include "core/util/SafeFile.h"

#include <SDL_image.h>

#include <memory>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the surface, and turns SDL's null into an exception, so callers can dereference the
// result directly.
Surface own(SDL_Surface* surface) {
    if (!surface)
        throw DataError(std::string("Unreadable picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// The stream's write callback. SDL expects the number of items written, not bytes; fewer than
// `count` would mean failure.
size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

Bitmap Bitmap::Decode(std::string_view fileBytes) {
    // A header may ask for any size, and the decoder would try to hold it.
    if (const std::string refusal = MediaHeader::CheckPicture(fileBytes); !refusal.empty())
        throw DataError("The picture cannot be decoded: " + refusal);
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), Numeric::Saturate<int>(fileBytes.size()));
    // SDL_image closes the stream even when decoding fails. The temporary owner lives until the
    // whole statement ends, so the surface outlasts the copying.
    return FromSurface(*own(IMG_LoadTyped_RW(stream, /*freesrc=*/1, "PNG")));
}

Bitmap Bitmap::Load(const std::string& path) {
    const auto bytes = SafeFile::Read(path);
    if (!bytes)
        throw DataError("Missing picture: " + path);
    return Decode(*bytes);
}

Bitmap Bitmap::FromSurface(SDL_Surface& surface) {
    // Recurses once at most, as the converted surface has the format tested for. The cast below
    // relies on that format.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32)
        return FromSurface(*own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)));

    // An atlas is tens of megabytes, too many to fill first and overwrite after.
    Bitmap bitmap;
    bitmap.Width = surface.w;
    bitmap.Height = surface.h;
    bitmap.Pixels.reserve(static_cast<size_t>(surface.w) * static_cast<size_t>(surface.h));
    const auto* row = static_cast<const Color32*>(surface.pixels);
    // The pitch is in bytes and may include padding: with four-byte pixels, a width of 3 and a
    // pitch of 16, each step is 4 pixels, of which 3 are copied.
    for (int y = 0; y < surface.h; ++y, row += surface.pitch / int{sizeof(Color32)})
        bitmap.Pixels.insert(bitmap.Pixels.end(), row, row + surface.w);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    const Surface opaque = own(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 24, SDL_PIXELFORMAT_RGB24));
    // Drops alpha without blending, so a transparent pixel keeps its stored color.
    SDL_ConvertPixels(Width, Height, SDL_PIXELFORMAT_RGBA32, Pixels.data(), Width * int{sizeof(Color32)},
        SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch);

    std::string file;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &file;
    // The stream lives on the stack and has no close function, so SDL must not free it.
    if (IMG_SavePNG_RW(opaque.get(), &stream, /*freedst=*/0) != 0)
        throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    return file;
}

} // namespace Engine
