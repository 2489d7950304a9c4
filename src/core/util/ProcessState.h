#pragma once

#include <functional>

// What lives as long as the process: the singletons and a few tables kept in files of their own. The game never
// resets it. Tests do, before each one, so that a test starts as it would in a process of its own.
namespace ProcessState {

// Undoes a creation on the next Reset; the singletons register here as they are made.
void AddDisposer(std::function<void()> dispose);

// Restores a table to its first value on every Reset. Made at namespace scope beside the table it restores.
class Resetter {
public:
    explicit Resetter(std::function<void()> reset);
};

// Restores the tables, then destroys the singletons, the newest first. Nothing else may use the model or the engine
// meanwhile, on any thread.
void Reset();

} // namespace ProcessState
