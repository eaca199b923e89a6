/*
 * Shows two names as mutually exclusive radio buttons, with the question as the window title, and
 * offers helpers that use it to pick one of a scored game's teams. answer() maps the checked
 * button to 0 or 1. accept and reject end exec() with cmd::ResultOk or cmd::ResultCancel, which
 * the helpers compare against. editTeamOfScoredGame chains askWhichTeam, the Team Dialog on a
 * copy, and GameDocument::replaceTeam.
 */
#include "shell/PickTeamDialog.h"

#include "common/CommandIds.h"
#include "common/GameDocument.h"
#include "model/Game.h"
#include "model/TextCodec.h"
#include "shell/TeamEdit.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// A name as a radio button's label: at most 99 characters, and an '&' in it is shown, not taken as an accelerator.
QString radioLabel(const QString& name)
{
    QString label = name.left(99);
    label.replace(u'&', QStringLiteral("&&"));
    return label;
}

} // namespace

// Any checked value other than 0 preselects the second name.
PickTeamDialog::PickTeamDialog(const QString& question, const QString& first, const QString& second, int checked,
                               QWidget* parent)
    : RememberPosDialog(parent), m_first(new QRadioButton(radioLabel(first), this)),
      m_second(new QRadioButton(radioLabel(second), this))
{
    setWindowTitle(question);
    setObjectName(QStringLiteral("PickTeamDialog"));
    m_first->setObjectName(QStringLiteral("id120"));
    m_second->setObjectName(QStringLiteral("id121"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_first);
    group->addButton(m_second);
    (checked == 0 ? m_first : m_second)->setChecked(true);

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("id2"));
    // Only OK is the default button, so Enter accepts even when Cancel has focus.
    cancel->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &PickTeamDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PickTeamDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_first);
    layout->addWidget(m_second);
    layout->addWidget(buttons);
    setMinimumWidth(260);
}

int PickTeamDialog::answer() const
{
    return m_first->isChecked() ? 0 : 1;
}

void PickTeamDialog::accept()
{
    done(cmd::ResultOk);
}

void PickTeamDialog::reject()
{
    done(cmd::ResultCancel);
}

std::optional<bool> askWhichTeam(QWidget* parent, const Game& game, const QString& question)
{
    // Home is passed first with checked 0, so answer() 0 means home and the result is true.
    PickTeamDialog dialog(question, QString::fromStdString(fieldUtf8(game.home.name)),
                          QString::fromStdString(fieldUtf8(game.visitors.name)), 0, parent);
    if (dialog.exec() != cmd::ResultOk)
        return std::nullopt;
    return dialog.answer() == 0;
}

bool editTeamOfScoredGame(QWidget* parent, PrintService* printer, GameDocument& document)
{
    // Nothing is asked when no game is being scored.
    if (!document.scoring())
        return false;
    const auto home = askWhichTeam(parent, document.game());
    if (!home)
        return false;
    // The Team Dialog edits a copy, and the game's team is replaced only after OK there.
    Team copy = *home ? document.game().home : document.game().visitors;
    TeamEdit dialog(copy, printer, true, parent, true);
    if (dialog.exec() != cmd::ResultOk)
        return false;

    document.replaceTeam(*home, copy);
    return true;
}

} // namespace tallyvane
