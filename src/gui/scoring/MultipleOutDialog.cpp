/*
 * Asks which lines of a multiple-selection list were chosen and returns their indexes. ask() first
 * takes a queued test answer if one is waiting and otherwise runs the dialog; Cancel or closing
 * gives nullopt. OK accepts only when at least one line is selected.
 */
#include "scoring/MultipleOutDialog.h"

#include "scoring/NextAnswers.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// A function-local static, created on first use and shared by every ask(), setNextAnswer() and
// clearNextAnswers() call.
NextAnswers<std::optional<std::vector<int>>>& nextAnswers()
{
    static NextAnswers<std::optional<std::vector<int>>> answers;
    return answers;
}

} // namespace

MultipleOutDialog::MultipleOutDialog(const std::string& caption, const std::vector<std::string>& lines, QWidget* parent)
    : ChoiceDialog(parent)
{
    setWindowTitle(QString::fromStdString(caption));
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::string& line : lines)
        m_list->addItem(QString::fromStdString(line));
    if (m_list->count() > 0)
        m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_list->setMinimumWidth(260);
    // The list is sized to show four rows plus its frame.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * 4 + 2 * m_list->frameWidth() + 4);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!selectedLines().empty())
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_list->setFocus();
}

std::vector<int> MultipleOutDialog::selectedLines() const
{
    std::vector<int> lines;
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->isSelected())
            lines.push_back(row);
    return lines;
}

std::optional<std::vector<int>> MultipleOutDialog::ask(QWidget* parent, const std::string& caption,
                                                       const std::vector<std::string>& lines)
{
    // A queued answer, nullopt included, is returned as is and no window opens.
    if (std::optional<std::vector<int>> answer; nextAnswers().take(answer))
        return answer;
    MultipleOutDialog dialog(caption, lines, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Indexes come out ascending, since selectedLines walks the rows in order.
    return dialog.selectedLines();
}

void MultipleOutDialog::setNextAnswer(std::optional<std::vector<int>> answer)
{
    nextAnswers().push(std::move(answer));
}

void MultipleOutDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

} // namespace tallyvane
