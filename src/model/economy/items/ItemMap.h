#pragma once

namespace Model {

// Stands for the items of the player's record. They travel as plain text, so it has no fields yet.
struct ItemMap {};

} // namespace Model
