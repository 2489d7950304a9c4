#pragma once

#include "model/economy/resources/ResourceCost.h"
#include "model/world/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

class FastRandom;

namespace Model {

// Anything on the map that is neither a building nor ruins: wildlife, troops, bases, zombies and friendly tribes.
struct EnemyDefinition {
    struct JsonData {
        std::string Id;
        std::string LootPool;
        std::string EnemyType;
        bool EventSpawn = false;
        int Level = 0;
        int MinPower = 0;
        int MaxPower = 0;
        int DomainRadius = 0;
        std::string ConvertToId;
        std::string Icon;
        int DomainId = 0;
        bool EndsCampaign = false;
        int PacifyTier = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, LootPool, EnemyType, EventSpawn, Level, MinPower, MaxPower, DomainRadius, ConvertToId, Icon, DomainId,
                EndsCampaign, PacifyTier),
            (), ())
    };

    // An ally's power is its stage of construction times this, plus a random part that varies its price.
    static constexpr int PowerPerAssistStage = 1'000'000;

    explicit EnemyDefinition(JsonData data);

    std::string LocalizedName() const;
    std::string LocalizedFlavor() const;

    bool IsAlly() const { return DomainId == Domain::Ally; }
    bool IsZombie() const { return EnemyTypeEnum == EnemyTypes::Zombie || EnemyTypeEnum == EnemyTypes::ZombieSpawner; }

    int GetNewInitialPower(FastRandom& random, int islandNumber) const;
    int GetNewInitialAssistPower(FastRandom& random, int islandNumber) const;

    // Generators that are seeded alike give the same price. Amounts stop at the largest 32-bit number.
    std::vector<ResourceCost> GetPacifistCost(FastRandom& random, int64_t attackPower, double tamingReduction,
        double diplomacyReduction, int islandNumber) const;
    std::vector<ResourceCost> GetAssistCost(FastRandom& random, int64_t attackPower, int islandNumber) const;

    JsonData Data;
    std::string Id = Data.Id;
    bool EventSpawn = Data.EventSpawn; // placed only by its id, never picked by power
    int Level = Data.Level;            // a zombie's stage
    int MinPower = Data.MinPower;
    int DomainRadius = Data.DomainRadius;       // above 1 marks a base
    std::string ConvertToId = Data.ConvertToId; // the building that a defeated base becomes
    int DomainId = Data.DomainId;
    bool EndsCampaign = Data.EndsCampaign; // when a hazard destroys it
    int PacifyTier = Data.PacifyTier;      // the highest tier of resource that it asks for
    std::string Icon;                      // sprite path
    int LootPoolRuntimeEnum;
    EnemyTypes EnemyTypeEnum;
};

} // namespace Model
