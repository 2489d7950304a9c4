#pragma once

#include <string>

// The game's calls into the platform's own user interface.
namespace Kivo {

namespace NativeShare {

// Attaches `url` if there is one, otherwise the file. The chooser has a fixed title.
void Share(const std::string& body, const std::string& filePath, const std::string& url, const std::string& subject,
    const std::string& mimeType, bool chooser, const std::string& chooserText);

} // namespace NativeShare

namespace NativeReviewRequest {

// Whether the platform showed its own prompt. If not, the caller shows the game's.
bool RequestReview();

} // namespace NativeReviewRequest

namespace NativeStatusBar {

void Show(bool isShow);
void BarStyle(int style);
void BarAnim(int anim);

} // namespace NativeStatusBar

namespace NativeAudio {

// This platform cannot tell.
inline bool IsOtherBackgroundMusicPlaying() {
    return false;
}

} // namespace NativeAudio

} // namespace Kivo
