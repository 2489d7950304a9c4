#pragma once

#include "core/state/GameState.h"

namespace Model {

// The save on disk, in the current format or the legacy one, and its way from and to the managers.
class SaveFile {
public:
    // The largest island's save takes 1.5 MB with 2,000 buildings, and about 3 MB with one on every tile. A longer
    // file is damaged, and is not read.
    static constexpr size_t MaxBytes = size_t{8} << 20;

    SaveFile(const std::string& dataFolder, bool isLegacy);

    // Whether the game must continue from a legacy save. One that a newer save has replaced is deleted.
    static bool DetectLegacy(const std::string& dataFolder);

    // Asks every manager for its part.
    static GameState Capture();
    // Hands every manager its part. An unreadable part throws DataError.
    static void Restore(const GameState& gameState);
    // The record without the island itself, its tiles and what stands on them: what a game keeps as it leaves for
    // the next island.
    static GameState WithoutIsland(GameState gameState);
    // Reads a file's bytes as a record of the current version, or throws DataError.
    static GameState Parse(std::string_view bytes);
    // Whose island a file holds, read without the rest of it. Throws DataError as Parse does.
    static GameState ParseOwner(std::string_view bytes);

    const std::string& Path() const { return path; }
    bool Exists() const;

    // A failure throws std::system_error and keeps the old file.
    void Write(const GameState& gameState) const;
    // What the player is told when Write has failed: what stands in its way, or why the disk refused it.
    std::string DescribeFailure(const std::exception& failure) const;
    // Renames the save, even a folder in its place, to the first name of the form "data.qmd.REASON-N" that is free,
    // and returns that name. It never replaces a file; a failure throws std::system_error.
    std::string MoveAside(std::string_view reason = "unreadable") const;

private:
    std::string path;
    std::string temporaryPath;
};

} // namespace Model
