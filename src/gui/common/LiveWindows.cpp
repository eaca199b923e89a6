#include "common/LiveWindows.h"

#include <QDialog>

namespace tallyvane {

void LiveWindows::add(Kind kind, QWidget* window)
{
    if (m_windows[kind] && m_windows[kind] != window)
        m_windows[kind]->close();
    m_windows[kind] = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A dialog's accept or reject only hides it: that is its close here too.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        connect(dialog, &QDialog::finished, dialog, &QDialog::deleteLater);
    connect(window, &QObject::destroyed, this, [this, kind] {
        m_windows[kind] = nullptr;
        emit openChanged();
    });
    emit openChanged();
}

bool LiveWindows::anyOpen() const
{
    for (const auto& window : m_windows)
        if (window)
            return true;
    return false;
}

void LiveWindows::closeAll()
{
    for (auto& window : m_windows) {
        if (!window)
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->done(QDialog::Accepted);
        else
            window->close();
        // Gone at once, not at the next turn of the event loop: the caller goes on as if none were open.
        delete window.data();
    }
}

} // namespace tallyvane
