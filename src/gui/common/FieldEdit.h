#pragma once

// A line edit bound to a fixed-size text field of a record. The files hold bytes, not characters, so the edit
// takes no more characters than its limit and no more bytes than the field holds through the file text codec,
// and says so when a text does not fit. Texts move between field and edit through the same codec.

#include "model/TextCodec.h"

#include <QLineEdit>

namespace tallyvane {

class FieldEdit : public QLineEdit
{
    Q_OBJECT
public:
    // fieldSize: the field's bytes with its terminator; maxCharacters: the most characters the box takes.
    FieldEdit(std::size_t fieldSize, int maxCharacters, QWidget* parent = nullptr);

    // Shows a stored text whole: one longer than the box's limit (written by another program, or by an older
    // box) widens the limit rather than being cut, so OK without an edit never shortens it.
    template <std::size_t N>
    void showField(const char (&field)[N])
    {
        showStored(QString::fromStdString(fieldUtf8(field)));
    }
    void showStored(const QString& text);
    // Stores the text; false when it had to be cut (only possible for text set from the program, never typed).
    template <std::size_t N>
    bool storeInto(char (&field)[N]) const
    {
        return setFieldUtf8(field, text().toStdString());
    }

    std::size_t fieldSize() const { return m_fieldSize; }
    int maxCharacters() const { return m_maxCharacters; }
    // Why the last refused input did not fit; empty when nothing was refused since the text was last set.
    QString lastRefusal() const { return m_lastRefusal; }
    // The sentence the edit shows when text does not fit; empty when it fits.
    QString refusalFor(const QString& text) const;

signals:
    void refused(const QString& why);

private:
    friend class FitValidator;
    void onRejected();

    std::size_t m_fieldSize;
    int m_maxCharacters;
    QString m_lastRefusal;
    QString m_pending;
};

} // namespace tallyvane
