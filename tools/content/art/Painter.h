#pragma once

#include "content/art/Paint.h"
#include "content/art/RecipeBook.h"

namespace Content {

// Follows a picture's recipe step by step. A faulty step throws a DataError that names its file and line.
Layer PaintPicture(const RecipeBook& book, const Recipe& picture);

} // namespace Content
