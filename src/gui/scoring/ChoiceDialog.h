#pragma once

// The base of the scoring dialogs, which hold no text entry: a plain key runs the button whose label carries it as
// accelerator (as Alt+key does), Enter runs the focused radio button or check box (a push button or the default
// button otherwise), Escape cancels.

#include "common/RememberPosDialog.h"

#include <QChar>

class QAbstractButton;

namespace tallyvane {

class ChoiceDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    explicit ChoiceDialog(QWidget* parent = nullptr);

    // The accelerator of a "&Label" text (lower case), or a null character.
    static QChar accelerator(const QString& label);
    // The visible, enabled button of this dialog whose accelerator is key, or nullptr.
    QAbstractButton* buttonForKey(QChar key) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tallyvane
