/*
 * Shares an image file together with a text. The image is either a capture of the screen or a
 * small card that a separate camera renders from a few world objects, built once when the
 * component is published. Both ways write to the same file name and then start a routine that
 * waits for the file before it opens the platform's share dialog.
 */
#include "core/services/ShareManager.h"

#include "core/services/NativeBridges.h"
#include "core/util/SafeFile.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldLabel.h"

namespace Game {

namespace {

constexpr const char* ScreenshotName = "shareScreen.png";
constexpr float DelayCheckInSeconds = 0.05f;
constexpr float MaxDelayBeforeFail = 3;

// On the card one world unit is one pixel.
constexpr int CardWidth = 512;
constexpr int CardHeight = 256;
constexpr int CardLayer = 1;
constexpr float TextDepth = 10;
constexpr float BackgroundDepth = 20;

template <class T>
T* addToCard(SceneObject& card, glm::vec3 position, float height) {
    T& piece = card.Add<T>();
    piece.Layer = CardLayer;
    piece.Position = position;
    piece.Height = height;
    return &piece;
}

} // namespace

void ShareManager::OnPublished() {
    SceneObject& card = Object().CreateChild("ShareCard");
    CustomScreenshotCamera = &card.Add<Camera>();
    CustomScreenshotCamera->Layer = CardLayer;
    CustomScreenshotCamera->Orthographic = true;
    // The orthographic size is half the visible height: 128 units up and down give the 256 of the
    // card.
    CustomScreenshotCamera->OrthographicSize = CardHeight / 2;

    ShareBackground = addToCard<WorldSprite>(card, {0, 0, BackgroundDepth}, CardWidth);
    ShareBackground->Sprite = Sprite::Whole(Texture::White());
    GameTitle = addToCard<WorldLabel>(card, {0, 76, TextDepth}, 72);
    ShareText = addToCard<WorldLabel>(card, {0, 6, TextDepth}, 36);
    ScoreText = addToCard<WorldLabel>(card, {0, -68, TextDepth}, 72);
}

void ShareManager::ShareScreenshotWithText(const std::string& text) {
    const std::string path = Device::DataPath(ScreenshotName);
    // The routine takes the file's existence as the sign that the capture is done, so a picture
    // from an earlier share must be gone first.
    SafeFile::Remove(path);
    Application::CaptureScreenToFile(path);
    StartRoutine(delayedShare(path, text));
}

void ShareManager::ShareCustomScreenshotWithText(const std::string& gameTitle, const std::string& shareText,
    const std::string& scoreText, const std::string& shareMessageText, Color backgroundColor) {
    GameTitle->Text = gameTitle;
    ShareText->Text = shareText;
    ScoreText->Text = scoreText;
    ShareBackground->Tint = backgroundColor;
    if (!CustomScreenshotCamera)
        return;

    const std::string path = Device::DataPath(ScreenshotName);
    // Rendered and written before the routine starts, so its first check normally finds the file.
    SafeFile::Write(path, CustomScreenshotCamera->Render(CardWidth, CardHeight).EncodePng());
    StartRoutine(delayedShare(path, shareMessageText));
}

// Both strings are taken by value because the routine goes on after its caller has returned.
Routine ShareManager::delayedShare(std::string path, std::string text) {
    // Checks about 60 times, 3 s at steps of 0.05 s. If the file does not appear by then, the
    // routine ends without sharing or reporting anything.
    for (float elapsedDelayTime = 0; elapsedDelayTime < MaxDelayBeforeFail; elapsedDelayTime += DelayCheckInSeconds) {
        if (SafeFile::Exists(path)) {
            Kivo::NativeShare::Share(text, path, /*url=*/"", /*subject=*/"", "image/png", /*chooser=*/true, "");
            co_return;
        }
        co_await Wait{DelayCheckInSeconds};
    }
}

} // namespace Game
