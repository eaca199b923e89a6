/*
 * Positions live in one static map keyed by class name for the run: a dialog moves to its class's
 * entry on first show and stores its place when done() closes it visibly.
 */
#include "common/RememberPosDialog.h"

#include <QHash>

namespace tallyvane {

namespace {

QHash<QString, QPoint>& positions()
{
    static QHash<QString, QPoint> map;
    return map;
}

} // namespace

RememberPosDialog::RememberPosDialog(QWidget* parent) : QDialog(parent) {}

void RememberPosDialog::forgetPositions()
{
    positions().clear();
}

void RememberPosDialog::showEvent(QShowEvent* event)
{
    // Only the first show moves the dialog, so a later show keeps where it was left.
    if (!m_placed) {
        m_placed = true;
        const auto it = positions().constFind(QString::fromLatin1(metaObject()->className()));
        if (it != positions().constEnd())
            move(*it);
    }
    QDialog::showEvent(event);
}

void RememberPosDialog::done(int result)
{
    if (isVisible())
        positions().insert(QString::fromLatin1(metaObject()->className()), pos());
    QDialog::done(result);
}

} // namespace tallyvane
