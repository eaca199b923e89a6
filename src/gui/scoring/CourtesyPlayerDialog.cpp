/*
 * Shows one combo box of roster lines under a "Runner:" or "Batter:" label, with OK and Cancel,
 * and turns the outcome into the answer of ask(). ask() first takes a queued answer from a
 * function-local NextAnswers queue, which setNextAnswer fills, so a queued value skips the window
 * entirely. Otherwise it runs the dialog modally: the combo starts with nothing selected, so OK
 * without a pick gives -1, while any other ending gives nullopt.
 */
#include "scoring/CourtesyPlayerDialog.h"

#include "scoring/NextAnswers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// A function-local static: the queue is built on first use and shared by every ask() call.
NextAnswers<std::optional<int>>& nextAnswers()
{
    static NextAnswers<std::optional<int>> answers;
    return answers;
}

} // namespace

CourtesyPlayerDialog::CourtesyPlayerDialog(CourtesyKind kind, const std::string& caption,
                                           const std::vector<std::string>& lines, QWidget* parent)
    : RememberPosDialog(parent), m_combo(new QComboBox(this)), m_ok(new QPushButton(QStringLiteral("&OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(kind == CourtesyKind::Runner ? QStringLiteral("CourtesyRunner") : QStringLiteral("CourtesyBatter"));
    setWindowTitle(QString::fromStdString(caption));
    m_combo->setObjectName(QStringLiteral("combo160"));
    m_combo->setMinimumContentsLength(22);
    for (const std::string& line : lines)
        m_combo->addItem(QString::fromStdString(line));
    // Index -1 leaves nothing preselected, so OK pressed at once answers -1 rather than the first
    // player.
    m_combo->setCurrentIndex(-1);
    auto* label =
        new QLabel(kind == CourtesyKind::Runner ? QStringLiteral("Runner:") : QStringLiteral("Batter:"), this);
    label->setBuddy(m_combo);

    // As the default button, OK takes Enter even while the combo has the focus.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_combo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    m_combo->setFocus();
}

int CourtesyPlayerDialog::selected() const
{
    return m_combo->currentIndex();
}

std::optional<int> CourtesyPlayerDialog::ask(QWidget* parent, CourtesyKind kind, const std::string& caption,
                                             const std::vector<std::string>& lines)
{
    // A queued nullopt comes back as a Cancel, just as a queued index comes back as an OK.
    if (std::optional<int> answer; nextAnswers().take(answer))
        return answer;
    CourtesyPlayerDialog dialog(kind, caption, lines, parent);
    // Cancel, Escape and the close box all end with something other than Accepted, so each of them
    // answers nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selected();
}

void CourtesyPlayerDialog::setNextAnswer(std::optional<int> answer)
{
    nextAnswers().push(std::move(answer));
}

void CourtesyPlayerDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

} // namespace tallyvane
