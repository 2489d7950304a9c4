#pragma once

#include "engine/scene/Animator.h"
#include "ui/shell/GameView.h"

#include <deque>

namespace Model {
struct GameCreatedEvent;
struct GameStateLoadEvent;
struct ResearchCompletedEvent;
struct ResearchUnlockedEvent;
struct StructureUnlockedEvent;
} // namespace Model

namespace Game {

// The banner that announces finished research and whatever has been unlocked, one after another.
// It is active exactly while a toast plays.
class InfoToast : public GameView {
public:
    Label* Title = nullptr;
    Label* Content = nullptr;

    void AddToast(const std::string& title, const std::string& content);
    // Toasts that come meanwhile are lost, not deferred.
    void SetIgnoreToasts(bool isIgnoring) { ignoreToasts = isIgnoring; }
    void Reset();
    // Goes on to the next toast, if one is waiting.
    void Hide();

private:
    Node layout() override;
    void OnCreate() override;
    void show(const std::string& title, const std::string& content);

    void onGameCreated(const GameCreatedEvent&) { ignoreToasts = true; }
    void onLoadGameState(const GameStateLoadEvent&) { ignoreToasts = true; }
    void onResearchCompleted(const ResearchCompletedEvent& e);
    void onResearchUnlocked(const ResearchUnlockedEvent& e);
    void onStructureUnlocked(const StructureUnlockedEvent& e);

    Animator* animator = nullptr;
    std::deque<std::pair<std::string, std::string>> toasts;
    bool ignoreToasts = true;
};

} // namespace Game
