#include "ui/shell/popups/GenericDialog.h"

#include "ui/shell/theme/Theme.h"

namespace Game {

Node GenericDialog::layout() {
    return Theme::Dialog(BIND(Title),
        Stack(Theme::CloseButton(OnTap(&GenericDialog::OnClose)).As(BIND(CloseButton)),
            Theme::CornerStud().As(BIND(TopRightEdge))),
        Theme::Body(BIND(ContentText)).FontSize(26).Centered().Tint(Palette::Ink).Padding({14, 22}),
        Theme::PrimaryButton(BIND(ButtonText), OnTap(&GenericDialog::OnOkay))
            .As(BIND(ConfirmButton))
            .Margin({0, 0, 0, 8}));
}

void GenericDialog::SetData(const std::string& title, const std::string& content, const std::string& buttonText,
    OkayButtonCallback onOkayCallback, CloseDialogCallback onCloseCallback) {
    setContent(title, content, buttonText);
    showButtons(true, true);
    onOkay = std::move(onOkayCallback);
    onClose = std::move(onCloseCallback);
}

void GenericDialog::SetData(const std::string& title, const std::string& content, const std::string& buttonText,
    CloseDialogCallback onCloseCallback) {
    const bool hasButtons = !buttonText.empty();
    setContent(title, content, buttonText);
    showButtons(hasButtons, hasButtons);
    onOkay = nullptr;
    onClose = hasButtons ? std::move(onCloseCallback) : nullptr;
}

void GenericDialog::SetDataWithNoCloseButton(const std::string& title, const std::string& content,
    const std::string& buttonText, OkayButtonCallback onOkayCallback) {
    setContent(title, content, buttonText);
    showButtons(false, !buttonText.empty());
    onOkay = std::move(onOkayCallback);
    onClose = nullptr;
}

// A callback may fill the popup anew, which replaces that very callback; both handlers therefore run a copy.
void GenericDialog::OnOkay() {
    if (const OkayButtonCallback callback = onOkay) {
        callback();
    } else {
        OnClose();
    }
}

void GenericDialog::OnClose() {
    SetActive(false);
    if (const CloseDialogCallback callback = onClose) {
        callback();
    }
}

// Without a close button the popup asks for its one answer, or blocks on purpose.
void GenericDialog::OnBackKey() {
    if (closesOnBackKey && CloseButton->IsActiveSelf())
        OnClose();
}

void GenericDialog::setContent(const std::string& title, const std::string& content, const std::string& buttonText) {
    closesOnBackKey = true;
    AskAnew();
    Title->SetText(title);
    ContentText->SetText(content);
    ButtonText->SetText(buttonText);
}

void GenericDialog::showButtons(bool hasClose, bool hasConfirm) {
    CloseButton->SetActive(hasClose);
    TopRightEdge->SetActive(!hasClose);
    ConfirmButton->SetActive(hasConfirm);
}

} // namespace Game
