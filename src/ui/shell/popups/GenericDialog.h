#pragma once

#include "ui/shell/Window.h"

namespace Game {

// The popup for every confirmation and error: a title, a text, and up to two buttons.
class GenericDialog : public Window {
public:
    using OkayButtonCallback = Action;
    using CloseDialogCallback = Action;

    Label* Title = nullptr;
    Label* ContentText = nullptr;
    Label* ButtonText = nullptr;
    SceneObject* CloseButton = nullptr;
    SceneObject* ConfirmButton = nullptr;
    SceneObject* TopRightEdge = nullptr;

    // A question. Confirming runs the okay callback and leaves it to close the popup.
    void SetData(const std::string& title, const std::string& content, const std::string& buttonText,
        OkayButtonCallback onOkayCallback, CloseDialogCallback onCloseCallback);
    // A notice that either button closes. Without a button text it has no buttons.
    void SetData(const std::string& title, const std::string& content, const std::string& buttonText,
        CloseDialogCallback onCloseCallback);
    void SetDataWithNoCloseButton(const std::string& title, const std::string& content, const std::string& buttonText,
        OkayButtonCallback onOkayCallback);
    // Until the next SetData, the back key leaves the popup open: for a notice whose close goes on to something that
    // cannot be taken back, such as the end of the campaign, which the player should choose by a tap.
    void KeepOpenOnBackKey() { closesOnBackKey = false; }

    void OnOkay();
    void OnClose();

private:
    void OnBackKey() override;
    Node layout() override;
    // Also lets the back key close the popup again.
    void setContent(const std::string& title, const std::string& content, const std::string& buttonText);
    void showButtons(bool hasClose, bool hasConfirm);

    CloseDialogCallback onClose;
    OkayButtonCallback onOkay;
    bool closesOnBackKey = true;
};

} // namespace Game
