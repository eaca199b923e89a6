#pragma once

// A remembered-position dialog that passes the main window's scoring keys on while it has the focus: Ctrl+S,
// Ctrl+W, Ctrl+B, Ctrl+R and Ctrl+Alt+L only while a game is being scored, F1 always.

#include "common/RememberPosDialog.h"

namespace tallyvane {

class RememberPosAndHandleAccelDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    explicit RememberPosAndHandleAccelDialog(QWidget* parent = nullptr);
};

} // namespace tallyvane
