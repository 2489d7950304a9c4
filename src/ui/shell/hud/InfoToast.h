#pragma once

#include "engine/scene/Animator.h"
#include "ui/shell/GameView.h"

#include <deque>
#include <optional>

namespace Model {
struct GameCreatedEvent;
struct GameStateLoadEvent;
struct ResearchCompletedEvent;
struct ResearchUnlockedEvent;
struct StructureUnlockedEvent;
} // namespace Model

namespace Game {

// The banner that announces finished research and whatever has been unlocked, one after another, in the order in which
// it happened. It plays only over the bare map and keeps clear of the bars and boxes on it, so it covers no window;
// news that has waited too long is dropped. It is active exactly while a toast plays.
class InfoToast : public GameView {
public:
    Label* Title = nullptr;
    Label* Content = nullptr;
    Element* Banner = nullptr;

    void AddToast(const std::string& title, const std::string& content) { add({title, content}); }
    // Toasts that come meanwhile are lost, not deferred.
    void SetIgnoreToasts(bool isIgnoring) { ignoreToasts = isIgnoring; }
    void Reset();
    // Goes on to the next toast, if one is waiting.
    void Hide();
    // Starts the next toast once the map is bare again and has room for it, gives way to a window that opens, and
    // rises over a bar that opens under it. Called every frame.
    void Follow();

private:
    Node layout() override;
    void OnCreate() override;
    struct Toast {
        std::string Title;
        std::string Content;
        // A finished research, which goes before the news that it brings about.
        bool IsOutcome = false;
        int64_t Frame = 0;
        int64_t QueuedAtTicks = 0;
    };

    struct Clearance {
        // In canvas units.
        float Lift = 0;
        bool HasRoom = true;
    };

    Clearance clearance() const;
    void add(Toast toast);
    void show(Toast toast);

    void onGameCreated(const GameCreatedEvent&) { ignoreToasts = true; }
    void onLoadGameState(const GameStateLoadEvent&) { ignoreToasts = true; }
    void onResearchCompleted(const ResearchCompletedEvent& e);
    void onResearchUnlocked(const ResearchUnlockedEvent& e);
    void onStructureUnlocked(const StructureUnlockedEvent& e);

    Animator* animator = nullptr;
    std::deque<Toast> toasts;
    std::optional<Toast> playing;
    bool ignoreToasts = true;
    float lift = 0;
};

} // namespace Game
