/*
 * Shows a note in a plain-text box with Ok and Cancel, and keeps its text to what fitNoteText
 * leaves unchanged. When a change is too long, only the span that change inserted is trimmed. The
 * contentsChange handler stores that span, and keepWithinLimit reads it on textChanged. ask() is
 * the way in: it returns a queued test answer when one is waiting, and otherwise runs the dialog
 * modally.
 */
#include "scoring/NoteDialog.h"

#include "scoring/NextAnswers.h"
#include "scoring/NoteEditing.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyvane {

namespace {

// A function-local static, so one queue is shared by every ask() call, made on first use and kept
// for the whole run.
NextAnswers<std::optional<QString>>& nextAnswers()
{
    static NextAnswers<std::optional<QString>> answers;
    return answers;
}

} // namespace

NoteDialog::NoteDialog(const QString& text, QWidget* parent)
    : RememberPosDialog(parent), m_edit(new QPlainTextEdit(this)), m_ok(new QPushButton(QStringLiteral("&Ok"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("NoteDialog"));
    setWindowTitle(QStringLiteral("Enter Note"));
    m_edit->setObjectName(QStringLiteral("edit120"));
    m_edit->setTabChangesFocus(true);
    m_edit->setPlainText(text);
    m_edit->moveCursor(QTextCursor::End);
    m_edit->setMinimumSize(320, 140);
    // Only the inserted count matters: for 5 characters pasted at position 10, the span is 10 to
    // 15. The removed count is ignored.
    connect(m_edit->document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        m_changeStart = position;
        m_changeEnd = position + added;
    });
    connect(m_edit, &QPlainTextEdit::textChanged, this, &NoteDialog::keepWithinLimit);
    // Runs once for the starting text. The span is still 0 to 0 here, so a text that is too long
    // falls through to the whole-text cut.
    keepWithinLimit();

    // With auto-default off, no button becomes the default, so Return stays a line break in the
    // box and does not close the dialog.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addLayout(buttons);
    m_edit->setFocus();
}

QString NoteDialog::text() const
{
    return m_edit->toPlainText();
}

void NoteDialog::keepWithinLimit()
{
    // Counts as fitting when the UTF-8 form comes back from fitNoteText unchanged.
    const auto fits = [](const QString& text) {
        const std::string utf8 = text.toStdString();
        return fitNoteText(utf8) == utf8;
    };
    QString text = m_edit->toPlainText();
    if (fits(text))
        return;
    // As much of what was just typed or pasted as fits; the text around it stays whole.
    int end = std::clamp(m_changeEnd, 0, static_cast<int>(text.size()));
    const int start = std::clamp(m_changeStart, 0, end);
    // Removes from the end of the inserted span backwards. For a paste at 10 to 15 that is 3
    // characters over, it removes positions 14, 13 and 12, and end stops at 12.
    while (end > start && !fits(text)) {
        // A low surrogate before end means a surrogate pair, so both units go together. The width
        // of at least 2 keeps the removal inside the span.
        const int width = end - start >= 2 && text.at(end - 1).isLowSurrogate() ? 2 : 1;
        text.remove(end - width, width);
        end -= width;
    }
    // Reached when trimming the span was not enough, for example with an over-long starting text.
    // fitNoteText then cuts the whole text, and the cursor goes to its end.
    if (!fits(text)) {
        text = QString::fromStdString(fitNoteText(text.toStdString()));
        end = static_cast<int>(text.size());
    }
    // Blocks the edit's textChanged so that setPlainText does not call keepWithinLimit again.
    const QSignalBlocker blocker(m_edit);
    m_edit->setPlainText(text);
    QTextCursor cursor = m_edit->textCursor();
    // The cursor goes just after the kept part of the insertion, but never past the new length.
    cursor.setPosition(std::min(end, static_cast<int>(m_edit->toPlainText().size())));
    m_edit->setTextCursor(cursor);
}

std::optional<QString> NoteDialog::ask(QWidget* parent, const QString& text)
{
    // A queued answer wins over the window. A queued nullopt reads as Cancel, and each ask() takes
    // one entry.
    if (std::optional<QString> answer; nextAnswers().take(answer))
        return answer;
    // Opens only when nothing is queued.
    NoteDialog dialog(text, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

// Answers queue up in order, one for each later ask().
void NoteDialog::setNextAnswer(std::optional<QString> answer)
{
    nextAnswers().push(std::move(answer));
}

void NoteDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

} // namespace tallyvane
