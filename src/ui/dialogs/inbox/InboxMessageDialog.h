#pragma once

#include "ui/dialogs/inbox/InboxDialog.h"

namespace Game {

// The frame for one mail, which lies over the inbox and is wired like it. Nothing fills it yet.
class InboxMessageDialog : public InboxDialog {};

} // namespace Game
