/*
 * Keeps a line edit's text within a record field. A validator asks refusalFor whether each edit
 * fits, first by character count and then by encoded bytes, and leaves the reason in m_pending.
 * When Qt rejects the input, onRejected turns that reason into a tooltip and the refused signal.
 * Any change to the text clears the last refusal.
 */
#include "common/FieldEdit.h"

#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace tallyvane {

class FitValidator : public QValidator
{
public:
    explicit FitValidator(FieldEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        const QString why = m_edit->refusalFor(input);
        if (why.isEmpty())
            return Acceptable;
        // The reason is kept for onRejected, which Qt calls after an Invalid result. validate is
        // const, so the reason is stored on the edit rather than on the validator.
        m_edit->m_pending = why;
        return Invalid;
    }

private:
    FieldEdit* m_edit;
};

FieldEdit::FieldEdit(std::size_t fieldSize, int maxCharacters, QWidget* parent)
    : QLineEdit(parent), m_fieldSize(fieldSize), m_maxCharacters(maxCharacters)
{
    setMaxLength(maxCharacters);
    setValidator(new FitValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this] { m_lastRefusal.clear(); });
    connect(this, &QLineEdit::inputRejected, this, &FieldEdit::onRejected);
}

void FieldEdit::showStored(const QString& text)
{
    // Both limits only grow. A stored text longer than the box raises the character limit and Qt's
    // length limit, which counts UTF-16 units, so setText never truncates it.
    const int characters = static_cast<int>(measureText(text.toStdString(), m_fieldSize).characters);
    m_maxCharacters = std::max(m_maxCharacters, characters);
    setMaxLength(std::max(maxLength(), static_cast<int>(text.size())));
    setText(text);
}

QString FieldEdit::refusalFor(const QString& text) const
{
    const std::string utf8 = text.toStdString();
    const TextFit fit = measureText(utf8, m_fieldSize);
    // Character count is checked before bytes, so an over-long text is told about its length even
    // when it would also overflow the field.
    if (static_cast<int>(fit.characters) > m_maxCharacters)
        return tr("This box takes at most %1 characters.").arg(m_maxCharacters);
    if (!fit.fits)
        return tr("That does not fit: the file keeps %1 bytes for this box, and letters outside the Western European "
                  "alphabets take two to four bytes each.")
            .arg(fit.usable);
    return {};
}

void FieldEdit::onRejected()
{
    // The character limit is the line edit's own and refuses without asking the validator.
    m_lastRefusal = m_pending.isEmpty() ? tr("This box takes at most %1 characters.").arg(m_maxCharacters) : m_pending;
    m_pending.clear();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), m_lastRefusal, this);
    emit refused(m_lastRefusal);
}

} // namespace tallyvane
