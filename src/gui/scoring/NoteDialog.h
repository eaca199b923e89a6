#pragma once

// "Enter Note": the scorer's note of the current at-bat in a multi-line box that takes at most 298 characters,
// typed or pasted (a line break counts two, as it is stored).

#include "common/RememberPosDialog.h"

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace tallyvane {

class NoteDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    explicit NoteDialog(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    QPlainTextEdit* edit() const { return m_edit; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Ok: the text; Cancel: nullopt.
    static std::optional<QString> ask(QWidget* parent, const QString& text);
    // Test hook: the next ask() returns this without a window (nullopt for Cancel).
    static void setNextAnswer(std::optional<QString> answer);
    static void clearNextAnswers();

private:
    void keepWithinLimit();

    QPlainTextEdit* m_edit;
    // Where the last change put its text: what goes past the limit is taken from there, never from the rest.
    int m_changeStart = 0;
    int m_changeEnd = 0;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace tallyvane
