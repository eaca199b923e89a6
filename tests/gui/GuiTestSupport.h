#pragma once

// Shared set-up of the GUI tests: a shell context in a fresh program directory, sounds on ALSA's "null" device
// (they play instantly and are written down), message boxes and file dialogs answered by hooks, and a way to act
// on a modal dialog once the code under test has opened it.

#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "shell/ShellContext.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tallyvane::testing {

class GuiFixture
{
public:
    GuiFixture()
    {
        initGuiResources();
        shell = std::make_unique<ShellContext>();
        shell->programDir = dir.path();
        shell->credentials = std::make_unique<MemoryCredentialStore>();
        shell->sounds.setDevice("null");
        QDir::setCurrent(dir.path());
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
        FileDialog::clearNextFileNames();
    }
    ~GuiFixture()
    {
        MessageBox::clearShown();
        FileDialog::clearNextFileNames();
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    std::vector<int> sounds() const { return shell->sounds.history(); }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> out;
        for (const auto& m : MessageBox::shownMessages())
            out.push_back(m.text);
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<ShellContext> shell;
    // Pending dialog actions die with the fixture.
    QObject context;
};

// Runs action on the first modal dialog of type T that opens. If none opens within a few hundred event-loop turns,
// or the context is gone, the action is dropped and the test's own checks fail.
template <class T>
void whenDialogOpens(QObject* context, std::function<void(T*)> action, int turnsLeft = 400)
{
    QTimer::singleShot(5, context, [context, action, turnsLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            action(dialog);
            return;
        }
        if (turnsLeft > 0)
            whenDialogOpens<T>(context, action, turnsLeft - 1);
    });
}

} // namespace tallyvane::testing
