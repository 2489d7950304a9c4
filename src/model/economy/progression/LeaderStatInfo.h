#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Model {

enum class LeaderStatTypes : int {
    None,
    Amiable,
    Belligerent,
    Industrious,
    Curios,
    TribeAmiable,
    TribeBelligerent,
    TribeIndustrious,
    TribeCurios,
};
BOOST_DESCRIBE_ENUM(LeaderStatTypes, None, Amiable, Belligerent, Industrious, Curios, TribeAmiable, TribeBelligerent,
    TribeIndustrious, TribeCurios)

// How the leader's points are spread over the four stats. The game and the server share it and its rules.
struct LeaderStatInfo {
    // Reads the comma form. A text that does not fit gives a fresh record.
    static LeaderStatInfo Parse(std::string_view text);
    // The comma form, as in "3,2,0,1,0,0,None".
    std::string ToString() const;

    // The points of one of the four stats; null for any other type.
    int* FindStat(LeaderStatTypes type);

    bool HasSpentPoints() const;
    int GetTotalPoints() const;
    // Returns every point to the pool and counts the reset.
    void ResetStats();
    // Whether `next` follows from this record by spending available points and nothing else.
    bool IsValidDelta(const LeaderStatInfo& next) const;

    int AvailablePoints = -1; // -1 until the server's record arrives
    int Amiable = 0;
    int Belligerent = 0;
    int Industrious = 0;
    int Curios = 0;
    int ResetCount = 0; // the first reset is free
    std::string Tribe = "None";

    bool operator==(const LeaderStatInfo&) const = default;
};

} // namespace Model
