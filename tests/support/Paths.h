#pragma once

#include <string>

// Where tests find the repository and what the build made of it.
namespace Paths {

std::string Source(const std::string& relative);
// As in Build("bin/ostrel-server"), Build("content") or Build("store").
std::string Build(const std::string& relative);

} // namespace Paths
