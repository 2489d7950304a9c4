#pragma once

#include "engine/render/Bitmap.h"

#include <future>

namespace Engine {

// Runs Bitmap::Decode on a thread of its own. The bytes must outlive the future.
std::future<Bitmap> DecodeInBackground(std::string_view fileBytes);
// Reads the file and decodes it on a thread of its own. A file that cannot be read is a DataError, as bad data is.
std::future<Bitmap> DecodeFileInBackground(std::string path);

} // namespace Engine
