#include "core/data/DownloadQueue.h"

#include "core/util/SafeFile.h"

namespace Model {

DownloadFailure DownloadFailure::OfWrite(const std::system_error& error, const std::string& path) {
    if (SafeFile::IsOutOfSpace(error))
        return {Causes::OutOfSpace, path};
    if (std::string obstacle = SafeFile::FindObstacle(path); !obstacle.empty())
        return {Causes::InTheWay, std::move(obstacle)};
    return {Causes::CannotWrite, path, error.code().message()};
}

} // namespace Model
