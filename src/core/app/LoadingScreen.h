#pragma once

#include "core/services/PersistentComponent.h"
#include "engine/canvas/View.h"
#include "engine/scene/Routine.h"

namespace Game {

class GenericDialog;
class JuicyButton;

// Covers the game until it is ready to play: the logo, the present step, the download, and what went wrong.
class LoadingScreen : public PersistentComponent<LoadingScreen, View> {
public:
    // Above every layer of the game itself.
    static constexpr int LayerOrder = 1000;

    // Shows the logo for a moment, then loads the game scene.
    void StartInitialLoad();
    void StartLoad();
    void FinishLoad();

    // A step that can time out reveals the Retry button after five seconds. An empty id clears the text.
    void SetLoadingState(const std::string& stateTextId, bool canTimeout);
    void ShowDownloadInfo(const std::string& caption, float percentage);
    // A negative percentage shows no figure.
    void UpdateDownloadProgress(float percentage);
    void HideDownloadInfo();

    void ShowErrorDialog(
        const std::string& title, const std::string& contents, const std::string& buttonText, Action onClose);
    void ShowErrorDialogWithNoCloseButton(
        const std::string& title, const std::string& contents, const std::string& buttonText, Action onOkay);
    void RetryConnection();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    Node layout() override;
    Routine loadGameScene();
    void cancelTimeout();
    void showPopup();
    void prepareFirstFrameOfPlay();

    SceneObject* logoImage = nullptr;
    Picture* backdropPicture = nullptr;
    Picture* logoPicture = nullptr;
    GenericDialog* popupDialog = nullptr;
    Label* downloadText = nullptr;
    Label* downloadProgressText = nullptr;
    SceneObject* downloadArea = nullptr;
    Element* downloadFill = nullptr;
    Label* loadingStateText = nullptr;
    JuicyButton* retryButton = nullptr;
    Label* retryText = nullptr;
    // UTC; 0 for none.
    int64_t nextTimeoutTimeInTicks = 0;
    bool preparedFirstFrameOfPlay = false;
};

} // namespace Game
