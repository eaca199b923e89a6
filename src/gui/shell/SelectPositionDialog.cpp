/*
 * Shows a combo box of every position name from 0 through pos::Last and, on OK, records the chosen
 * list index as the position.
 */
#include "shell/SelectPositionDialog.h"

#include "model/Vocabulary.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tallyvane {

SelectPositionDialog::SelectPositionDialog(int position, QWidget* parent)
    : RememberPosDialog(parent), m_position(position), m_list(new QComboBox(this))
{
    setWindowTitle(tr("Select Position"));
    m_list->setObjectName(QStringLiteral("id160"));
    for (int p = 0; p <= pos::Last; ++p)
        m_list->addItem(QString::fromStdString(PositionName(p)));
    // A position outside 0..pos::Last leaves the list with no selection (index -1).
    m_list->setCurrentIndex(position >= 0 && position <= pos::Last ? position : -1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select Player's Position :"), this));
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

void SelectPositionDialog::accept()
{
    // With no selection m_position keeps the value given to the constructor, so an out-of-range 40
    // passed in is still 40 after OK.
    if (m_list->currentIndex() >= 0)
        m_position = m_list->currentIndex();
    RememberPosDialog::accept();
}

} // namespace tallyvane
