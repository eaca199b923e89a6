#include "scoring/ChoiceDialog.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tallyvane {

ChoiceDialog::ChoiceDialog(QWidget* parent) : RememberPosDialog(parent) {}

QChar ChoiceDialog::accelerator(const QString& label)
{
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != QLatin1Char('&'))
            continue;
        if (label[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return label[i + 1].toLower();
    }
    return {};
}

QAbstractButton* ChoiceDialog::buttonForKey(QChar key) const
{
    const QChar wanted = key.toLower();
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && accelerator(button->text()) == wanted)
            return button;
    return nullptr;
}

namespace {

// The letter or digit of a key, from its code: with Alt held the event's text may be empty.
QChar keyChar(const QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(u'0' + (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(u'a' + (key - Qt::Key_A));
    return {};
}

} // namespace

void ChoiceDialog::keyPressEvent(QKeyEvent* event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // A focused choice is taken as Space would take it; the dialogs have no OK that records nothing.
            auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
            if (focused && focused->isCheckable()) {
                focused->click();
                return;
            }
        }
    }
    // Plain keys as in the dialogs of old; Alt+key normally reaches the button as its shortcut first.
    if (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier) {
        const QChar key = keyChar(event);
        if (!key.isNull()) {
            if (QAbstractButton* button = buttonForKey(key)) {
                button->setFocus();
                button->click();
                return;
            }
        }
    }
    RememberPosDialog::keyPressEvent(event);
}

} // namespace tallyvane
