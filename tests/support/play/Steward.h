#pragma once

#include "support/play/Investment.h"

#include <optional>
#include <set>

namespace Play {

// Works out one move from a list of wishes, given most urgent first. A wish that cannot be met yet turns into wishes
// for what it lacks: goods, storage, citizens, land or research. The first move that can be made now is the answer.
class Steward {
public:
    const Survey Seen;

    void Propose(Move move);
    // True if it can be paid now.
    bool SaveFor(const std::vector<ResourceCost>& price, double factor = 1);
    // True if it is known already.
    bool Learn(const std::string& upgradeId);
    void Build(const Def<StructureDefinition>& structure, TerrainEntity* site = nullptr);
    void Scout(const TerrainEntity* heading = nullptr);
    void Produce(const std::string& resourceId, int64_t perSecond);
    void Store(ResourceTypes type, int64_t amount);
    void Recruit(int64_t power);
    // Claims more land before the last of it is gone.
    void KeepRoom();
    // Keeps the scholars busy, with what was wished for or else with the cheapest. Before an absence, in which only one
    // research can finish, it picks the dearest that will.
    void Study(int64_t secondsAway = 0);

    // With nothing else to do it gathers by hand, or else waits.
    Move Decision() const;

private:
    void invest(const std::string& subject, const Yield& yield, int64_t gap);
    void pursue(const Investment& investment);
    bool canFeed(const StructureDefinition& structure, int64_t alreadyTaken);
    void claimLandFor(const StructureDefinition& structure);

    std::optional<Move> decision;
    // Each subject is taken up once, as most things are needed for their own making.
    std::set<std::string> subjects;
    int depth = 0;
    std::vector<Def<UpgradeDefinition>> wantedResearch;
    std::multimap<int64_t, std::string> shortfalls;
};

} // namespace Play
