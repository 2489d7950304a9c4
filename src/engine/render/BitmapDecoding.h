#pragma once

#include "engine/render/Bitmap.h"

#include <future>

namespace Engine {

// Runs Bitmap::Decode on a thread of its own. The bytes must outlive the future.
std::future<Bitmap> DecodeInBackground(std::string_view fileBytes);

} // namespace Engine
