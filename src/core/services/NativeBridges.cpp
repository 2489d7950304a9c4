/*
 * Forwards sharing, review and status bar calls to the current platform services, keeping no state
 * of its own.
 */
#include "core/services/NativeBridges.h"

#include "engine/device/Services.h"

namespace Kivo {

using Engine::Services;

void NativeShare::Share(const std::string& body, const std::string& filePath, const std::string& url,
    const std::string& subject, const std::string& mimeType, bool chooser, const std::string& /*chooserText*/) {
    Services::Current().Share->Share({
        .Action = "send",
        .MimeType = mimeType,
        .Subject = subject,
        .Text = body,
        .Stream = url.empty() && !filePath.empty() ? "file://" + filePath : url,
        .ChooserTitle = chooser ? "Select sharing app" : "",
    });
}

bool NativeReviewRequest::RequestReview() {
    return Services::Current().Review->RequestReview();
}

void NativeStatusBar::Show(bool isShow) {
    Services::Current().StatusBar->SetVisible(isShow);
}

void NativeStatusBar::BarStyle(int style) {
    Services::Current().StatusBar->SetStyle(style);
}

void NativeStatusBar::BarAnim(int anim) {
    Services::Current().StatusBar->SetAnimation(anim);
}

} // namespace Kivo
