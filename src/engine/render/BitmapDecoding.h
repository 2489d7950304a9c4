#pragma once

#include "engine/render/Texture.h"

#include <future>

namespace Engine {

// Runs Bitmap::Decode on a thread of its own, and readies the picture for a texture sampled so there, mip chain and
// all. The bytes must outlive the future.
std::future<TexturePixels> DecodeInBackground(std::string_view fileBytes, TextureFilter filter);
// Reads the file and does the same. A file that cannot be read is a DataError, as bad data is.
std::future<TexturePixels> DecodeFileInBackground(std::string path, TextureFilter filter);

} // namespace Engine
