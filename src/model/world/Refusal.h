#pragma once

#include <string>

namespace Model {

// Why the player cannot do something now; nothing when they can. A window greys its button and writes its caption
// from it, and the action refuses for the same reason, so the two never disagree.
struct Refusal {
    enum class Reasons {
        None,
        // No enemy, ally, building or unexplored land of the right kind is there.
        NothingThere,
        NeedsResearch,
        // Zombies: no number of troops beats them, and no gift calms them.
        CannotBeFought,
        CannotBeReasonedWith,
        NoTroops,
        CannotAfford,
        // Only the player's own buildings can be pulled down.
        NotOwned,
        // The player has to keep a building that holds land.
        LastBase,
    };

    Reasons Reason = Reasons::None;
    // The research that is missing.
    std::string Research;

    // Refuses for the research until it is done.
    static Refusal UnlessResearched(const std::string& researchId);

    bool IsAllowed() const { return Reason == Reasons::None; }
    bool operator==(const Refusal&) const = default;
};

} // namespace Model
