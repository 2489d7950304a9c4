/*
 * Plays a timed dialog where a rewarded video would run. Load marks a video as ready and reports
 * it at once; Show uses up that readiness and puts the dialog on its own canvas layer with its own
 * copy of the callbacks. From then on the dialog counts the time itself and reports the reward and
 * the closing.
 */
#include "core/services/PlaceholderVideo.h"

#include "core/util/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "ui/shell/Window.h"
#include "ui/shell/theme/Theme.h"

#include <cmath>

namespace Game {

// The screen that plays in a video's place.
class PlaceholderVideoScreen : public Window {
public:
    // Above the game's windows.
    static constexpr int LayerOrder = 900;

    explicit PlaceholderVideoScreen(RewardedVideoService::Callbacks callbacks) : callbacks(std::move(callbacks)) {}

private:
    Node layout() override {
        return Theme::Dialog(Key{"Title Video Placeholder"}, OnTap(&PlaceholderVideoScreen::close),
            Theme::Spinner().AlignX(Align::Center).Margin({0, 16}),
            Theme::Body(Key{"Label Video Placeholder"}).Centered(),
            Theme::ProgressBar(BIND(Progress), BIND(SecondsLeft)).Margin({0, 12}));
    }

    void OnEnable() override { showProgress(); }

    void OnUpdate() override {
        Scene::Instance().RequestSmoothFrame();
        // Unscaled time keeps the wait at its real length when the game is slowed or paused.
        elapsed += FrameTime::UnscaledDelta;
        showProgress();
        if (elapsed >= PlaceholderVideo::LengthInSeconds) {
            // The reward is reported before the closing, which close() reports on every path.
            callbacks.Rewarded();
            close();
        }
    }

    void OnBackKey() override { close(); }

    void showProgress() {
        // The last frame can overshoot the length, so the rest is held at zero.
        const float left = std::max(PlaceholderVideo::LengthInSeconds - elapsed, 0.0f);
        // With 1.5 s elapsed, 3.5 s are left: the bar stands at 0.3 and the label rounds up to 4.
        Progress->FillAmount = 1 - left / PlaceholderVideo::LengthInSeconds;
        SecondsLeft->SetText(Text::FormatNumber(std::ceil(left)));
    }

    void close() {
        Object().Destroy();
        callbacks.Closed();
    }

    RewardedVideoService::Callbacks callbacks;
    Element* Progress = nullptr;
    Label* SecondsLeft = nullptr;
    float elapsed = 0;
};

void PlaceholderVideo::Load(const std::string& /*adUnitId*/, bool /*childDirected*/) {
    isLoaded = true;
    callbacks.Loaded();
}

void PlaceholderVideo::Show() {
    // Each Load allows one Show. Without it, Show returns and no callback runs.
    if (!std::exchange(isLoaded, false))
        return;
    callbacks.Opening();
    Canvas::Instance().AddLayer(Make<PlaceholderVideoScreen>(callbacks), PlaceholderVideoScreen::LayerOrder);
    callbacks.Started();
}

} // namespace Game
