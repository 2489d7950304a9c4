#pragma once

#include "content/check/Inspection.h"

// The subjects of the content check. Each reads the loaded databases.
namespace Content {

// Resources, items, loot, relics, the Ostrel progression and the variables.
void CheckEconomy(Inspection& inspection);
// Buildings, research, terrain and enemies.
void CheckWorld(Inspection& inspection);
// Tutorials, store offers, calendars and objectives.
void CheckGoals(Inspection& inspection);
// That a player can come to every research, building and resource.
void CheckProgress(Inspection& inspection);
// That every map of every island can be played to its objective.
void CheckIslands(Inspection& inspection);

} // namespace Content
