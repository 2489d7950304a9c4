#pragma once

// The resources that the rules name themselves. Every other id comes from the content alone.
namespace Model::ResourceIds {

inline constexpr char Gem[] = "Gem";
inline constexpr char Gold[] = "Gold";
inline constexpr char Citizen[] = "Citizen";
inline constexpr char Food[] = "Food";
inline constexpr char Grass[] = "Grass";
inline constexpr char Wood[] = "Wood";
inline constexpr char Knowledge[] = "Knowledge";
inline constexpr char Swordman[] = "Swordman";
inline constexpr char VictoryPoints[] = "VictoryPoints";
inline constexpr char TotalVictoryPoints[] = "TotalVictoryPoints";

} // namespace Model::ResourceIds
