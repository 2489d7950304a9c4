/*
 * Sorts a failed write into a cause and words each cause for the player.
 */
#include "core/data/DownloadQueue.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"

namespace Model {

DownloadFailure DownloadFailure::OfWrite(
    const std::system_error& error, const std::string& path, const std::string& temporaryPath) {
    // Lack of space is ruled out first, and the general cause is left for errors that neither test
    // explains.
    if (SafeFile::IsOutOfSpace(error))
        return {Causes::OutOfSpace, path};
    // Path here names the obstacle, which may differ from the file being written, since the
    // message asks the player to move it.
    if (std::string obstacle = SafeFile::FindObstacle(path, temporaryPath); !obstacle.empty())
        return {Causes::InTheWay, std::move(obstacle)};
    return {Causes::CannotWrite, path, error.code().message()};
}

std::string DownloadFailure::Message() const {
    const auto& texts = LocalizationDatabase::Instance();
    switch (Cause) {
    case Causes::Download:
        // A path is set only for a file that arrived but was refused; a plain network failure has
        // none and gets the general text.
        if (!Path.empty())
            return Text::Format(
                texts.GetText("Label File Download Refused Error", "{0} from the store cannot be used: {1}."), Path,
                Reason);
        return texts.GetText("Label File Download Error", "There was an error downloading a file!");
    case Causes::OutOfSpace: return texts.GetText("Label File Download Out Of Space Error", "Storage space full!");
    case Causes::InTheWay:
        return Text::Format(
            texts.GetText("Label File Download Blocked Error", "{0} is in the way of the game's files. Move it away."),
            Path);
    case Causes::CannotWrite:
        return Text::Format(
            texts.GetText("Label File Download Write Error", "{0} cannot be written: {1}."), Path, Reason);
    }
    // Reached only by a value outside the enumeration, as each case returns.
    return {};
}

} // namespace Model
