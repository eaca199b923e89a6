/*
 * Builds a column of radio buttons from a table of choices and puts each run of consecutive
 * choices that share a group heading in its own framed box. The first button clicked stores its
 * choice's value in m_choice and accepts the dialog at once. Cancel rejects it. run() shows the
 * dialog modally and returns the stored value, or 0 when the dialog was not accepted.
 */
#include "scoring/RadioChoiceDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstring>

namespace tallyvane {

RadioChoiceDialog::RadioChoiceDialog(const QString& caption, const std::vector<RadioChoice>& choices,
                                     const QString& cancelLabel, QWidget* parent)
    : ChoiceDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // One group across the framed sub-groups too, so the arrow keys walk the whole column.
    auto* group = new QButtonGroup(this);
    QGroupBox* box = nullptr;
    const char* boxHeading = nullptr;
    for (const RadioChoice& c : choices) {
        // A frame ends when a choice has no heading or a different one, compared by text, so only
        // neighbouring choices with equal headings share a box; a heading that comes back after
        // another one opens a second box.
        if (!c.group || !boxHeading || std::strcmp(c.group, boxHeading) != 0) {
            box = nullptr;
            boxHeading = nullptr;
        }
        if (c.group && !box) {
            box = new QGroupBox(QString::fromUtf8(c.group), this);
            box->setLayout(new QVBoxLayout);
            layout->addWidget(box);
            boxHeading = c.group;
        }
        // A framed button is parented to its box and added to the box's layout; an unframed one
        // goes straight into the column.
        auto* button = new QRadioButton(QString::fromUtf8(c.label), box ? static_cast<QWidget*>(box) : this);
        group->addButton(button);
        (box ? box->layout() : layout)->addWidget(button);
        const int value = c.value;
        connect(button, &QRadioButton::clicked, this, [this, value] {
            if (m_choice)
                return; // the first choice closes the dialog; a second one cannot happen
            m_choice = value;
            accept();
        });
        m_buttons.push_back(button);
    }
    m_cancel = new QPushButton(cancelLabel, this);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_cancel);
    layout->addSpacing(6);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!m_buttons.empty())
        m_buttons.front()->setFocus();
}

int RadioChoiceDialog::run()
{
    // m_choice is set before accept(), so an accepted run returns the clicked value; Cancel or
    // closing the window returns 0.
    return exec() == QDialog::Accepted ? m_choice : 0;
}

} // namespace tallyvane
