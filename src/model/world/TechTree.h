#pragma once

namespace Model {

// The settlement's level of technology. No rule depends on it yet.
struct TechTree {
    int CurrentTechLevel = 0;
};

} // namespace Model
