#include "common/RememberPosAndHandleAccelDialog.h"

#include "shell/CommandIds.h"
#include "shell/ShellContext.h"

#include <QShortcut>

namespace tallyvane {

RememberPosAndHandleAccelDialog::RememberPosAndHandleAccelDialog(QWidget* parent) : RememberPosDialog(parent)
{
    const struct
    {
        QKeySequence keys;
        int command;
        bool onlyInGame;
    } passed[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_S), cmd::GameSave, true},
        {QKeySequence(Qt::CTRL | Qt::Key_W), cmd::Substitutions, true},
        {QKeySequence(Qt::CTRL | Qt::Key_B), cmd::CourtesyBatter, true},
        {QKeySequence(Qt::CTRL | Qt::Key_R), cmd::CourtesyRunner, true},
        {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L), cmd::ReloadGame, true},
        {QKeySequence(Qt::Key_F1), cmd::HelpIndex, false},
    };
    for (const auto& p : passed) {
        auto* shortcut = new QShortcut(p.keys, this);
        const int command = p.command;
        const bool onlyInGame = p.onlyInGame;
        connect(shortcut, &QShortcut::activated, this, [command, onlyInGame] {
            ShellContext& shell = ShellContext::instance();
            if ((!onlyInGame || shell.inGame()) && shell.runCommand)
                shell.runCommand(command);
        });
    }
}

} // namespace tallyvane
