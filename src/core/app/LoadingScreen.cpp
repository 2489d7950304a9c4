#include "core/app/LoadingScreen.h"

#include "core/app/Main.h"
#include "core/app/Scenes.h"
#include "core/assets/AsyncLoader.h"
#include "core/assets/AtlasDatabase.h"
#include "core/data/LocalizationDatabase.h"
#include "core/util/DeviceClock.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "ui/shell/popups/GenericDialog.h"
#include "ui/shell/theme/Theme.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/mesh/TerrainMaterials.h"

namespace Game {

namespace {

constexpr float LogoSeconds = 0.72f;
constexpr int64_t StepTimeout = 5 * TicksPerSecond;

// Nothing has been downloaded yet, so these pictures ship with the program.
Sprite shippedPicture(const std::string& name, TextureFilter filter) {
    return Sprite::Whole(std::make_shared<Texture>(Bitmap::Load(Device::AssetPath(name)), filter));
}

} // namespace

Node LoadingScreen::layout() {
    Node backdrop = PictureNode({}, PictureFit::Cover).As(BIND(backdropPicture));
    Node logo = PictureNode({}, PictureFit::Contain).As(BIND(logoPicture));
    Node download = Column(Theme::LightText(BIND(downloadText)).Centered(),
        Theme::ProgressBar(BIND(downloadFill), BIND(downloadProgressText)));
    download.Gap(Theme::Gap).Padding(20).Background(Theme::Surfaces::Plate).Width(520);

    Node front = Column(Theme::PopIn(logo.Size(560, 280)).As(BIND(logoImage)).Hidden(), Spacer(),
        download.As(BIND(downloadArea)).Hidden(),
        Theme::SecondaryButton(BIND(retryText), OnTap(&LoadingScreen::RetryConnection)).As(BIND(retryButton)).Hidden(),
        Theme::OutlinedText(BIND(loadingStateText)).Centered().Width(560));
    return Stack(backdrop.Overlay(), front.AlignItems(Align::Center).Gap(20).Padding({24, 64}),
        Make<GenericDialog>().As(BIND(popupDialog)).Hidden())
        .BlocksTouches();
}

void LoadingScreen::StartInitialLoad() {
    StartLoad();
    StartRoutine(loadGameScene());
}

Routine LoadingScreen::loadGameScene() {
    co_await Wait{LogoSeconds};
    const auto load = Application::LoadSceneAsync(Scenes::GameIndex);
    while (!load->IsDone)
        co_await NextFrame{};
}

void LoadingScreen::StartLoad() {
    SetActive(true);
    logoImage->SetActive(true);

    // Nothing of the last start may linger into this one.
    popupDialog->SetActive(false);
    loadingStateText->SetText({});
    HideDownloadInfo();
    cancelTimeout();
}

void LoadingScreen::FinishLoad() {
    SetActive(false);
    // Play never shows them, and decoded they are megabytes. A restart of the session loads them again.
    backdropPicture->Sprite = {};
    logoPicture->Sprite = {};
}

void LoadingScreen::OnEnable() {
    if (!backdropPicture || backdropPicture->Sprite)
        return;
    backdropPicture->Sprite = shippedPicture("Backdrop.png", TextureFilter::Linear);
    logoPicture->Sprite = shippedPicture("Logo.png", TextureFilter::Mipmapped);
}

void LoadingScreen::SetLoadingState(const std::string& stateTextId, bool canTimeout) {
    if (!LocalizationDatabase::Exists())
        return;

    const bool hasText = !stateTextId.empty() && !LocalizationDatabase::Instance().IsEmpty();
    loadingStateText->SetText(hasText ? Localize(stateTextId) : "");
    cancelTimeout();
    if (canTimeout)
        nextTimeoutTimeInTicks = DeviceClock::UtcTicks() + StepTimeout;
}

void LoadingScreen::cancelTimeout() {
    nextTimeoutTimeInTicks = 0;
    retryButton->SetActive(false);
}

void LoadingScreen::OnFrame() {
    // Files load at one a frame, so the slow rate of a resting game would drag the start out.
    if (!popupDialog->IsActive())
        Scene::Instance().RequestSmoothFrame();

    if (nextTimeoutTimeInTicks > 0 && DeviceClock::UtcTicks() >= nextTimeoutTimeInTicks) {
        nextTimeoutTimeInTicks = 0;
        retryText->SetText(LocalizationDatabase::Instance().GetText("Button Retry", "Retry"));
        retryButton->SetActive(true);
    }
    prepareFirstFrameOfPlay();
}

// The first frame of play would otherwise spend a good part of a second in the renderer's first draws of the island's
// looks and of the interface's, while the start mostly waits before it. Their pictures are decoded early, and once
// those are on the graphics card the looks can be drawn ahead, one a frame; pictures that the loads took before that
// serve once they have arrived.
void LoadingScreen::prepareFirstFrameOfPlay() {
    if (preparedFirstFrameOfPlay || !Application::HasWindow())
        return;
    const auto picture = [](const std::string& path, const std::function<std::shared_ptr<Texture>()>& arrived) {
        const std::shared_ptr<Texture> early = AsyncLoader::Instance->TakenInEarly(AsyncLoader::ContentUrl(path));
        return early ? early : arrived();
    };
    const auto atlas = [&](const char* name) {
        return picture(
            AtlasDatabase::PicturePath(name), [name] { return AtlasDatabase::Instance->GetAtlasTexture(name); });
    };
    const std::shared_ptr<Texture> sheet = picture(TerrainViewManager::TerrainSheetPath,
        [] { return TerrainViewManager::Instance ? TerrainViewManager::Instance->TerrainSheet() : nullptr; });
    const std::shared_ptr<Texture> art = atlas("GameArt"), icons = atlas("Icons");
    if (!sheet || !art || !icons)
        return;
    TerrainMaterials::Prepare(sheet, art);
    Canvas::Instance().Prepare({icons, art});
    preparedFirstFrameOfPlay = true;
}

void LoadingScreen::ShowDownloadInfo(const std::string& caption, float percentage) {
    downloadArea->SetActive(true);
    downloadText->SetText(caption);
    UpdateDownloadProgress(percentage);
    cancelTimeout();
}

void LoadingScreen::UpdateDownloadProgress(float percentage) {
    const float shown = std::clamp(percentage, 0.0f, 100.0f);
    downloadProgressText->SetText(percentage < 0 ? "" : Text::Format("{0}%", Text::FormatNumber(shown, "#0.00")));
    downloadFill->FillAmount = shown / 100;
}

void LoadingScreen::HideDownloadInfo() {
    downloadArea->SetActive(false);
}

void LoadingScreen::ShowErrorDialog(
    const std::string& title, const std::string& contents, const std::string& buttonText, Action onClose) {
    popupDialog->SetData(title, contents, buttonText, std::move(onClose));
    showPopup();
}

void LoadingScreen::ShowErrorDialogWithNoCloseButton(
    const std::string& title, const std::string& contents, const std::string& buttonText, Action onOkay) {
    popupDialog->SetDataWithNoCloseButton(title, contents, buttonText, std::move(onOkay));
    showPopup();
}

// A Retry button under the popup could be seen but not reached.
void LoadingScreen::showPopup() {
    cancelTimeout();
    popupDialog->SetActive(true);
}

void LoadingScreen::RetryConnection() {
    Main::Instance->RestartSession();
}

} // namespace Game
