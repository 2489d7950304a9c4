#pragma once

#include "core/services/DialogBase.h"

namespace Game {

// The frame for a list of mails. Nothing opens or fills it yet.
class InboxDialog : public Kivo::DialogWithHeader {
public:
    void OnCloseButton() { Hide(); }
    void OnReadMessage();

protected:
    Node layout() override;
    void OnBackKey() override { OnCloseButton(); }
};

} // namespace Game
