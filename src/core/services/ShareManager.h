#pragma once

#include "core/services/PersistentComponent.h"
#include "engine/render/Color.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Camera;
class WorldLabel;
class WorldSprite;
} // namespace Engine

namespace Game {

// Shares a picture of the screen, or a small score card, together with a text.
class ShareManager : public PersistentComponent<ShareManager> {
public:
    // The card lies on a layer that only this camera sees. Without the camera no card is shared.
    Camera* CustomScreenshotCamera = nullptr;
    WorldLabel* GameTitle = nullptr;
    WorldLabel* ShareText = nullptr;
    WorldLabel* ScoreText = nullptr;
    WorldSprite* ShareBackground = nullptr;

    void ShareScreenshotWithText(const std::string& text);
    void ShareCustomScreenshotWithText(const std::string& gameTitle, const std::string& shareText,
        const std::string& scoreText, const std::string& shareMessageText, Color backgroundColor);

protected:
    void OnPublished() override;

private:
    Routine delayedShare(std::string path, std::string text);
};

} // namespace Game
