/*
 * Shows the Game Over dialog on a Game it edits in place: three pitcher lists built from
 * GameOverPitchers, hour and minute boxes and an attendance field, all loaded from the game in the
 * constructor. exec() first asks TiedGameMessage; when it yields a message the dialog warns,
 * clears the pitcher credits and returns Cancel without opening a window. accept() writes every
 * field back into the game and closes with ResultOk, so the game is changed only on OK or on a
 * tie.
 */
#include "scoring/GameOver.h"

#include "common/CommandIds.h"
#include "common/MessageBox.h"
#include "scoring/MinuteSpinBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

QString nameOf(const PLAYER& p)
{
    return QString::fromStdString(std::string(textOf(p.name)));
}

// The pitchers come first and the no-pitcher entry last, so list index i is pitchers[i] and the
// last index lies one past the vector. The credited name is matched exactly and case-sensitively;
// when it is not found findText gives -1 and the list shows no selection.
void fill(QComboBox* list, const std::vector<PLAYER>& pitchers, const PLAYER& credited)
{
    for (const PLAYER& p : pitchers)
        list->addItem(nameOf(p));
    list->addItem(QString::fromLatin1(kNoPitcher));
    list->setCurrentIndex(list->findText(nameOf(credited), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// No selection (-1) and the trailing no-pitcher entry both give NoPitcher(): with 3 pitchers,
// index 3 is that entry and fails the size check.
PLAYER chosen(const QComboBox* list, const std::vector<PLAYER>& pitchers)
{
    const int i = list->currentIndex();
    if (i < 0 || i >= static_cast<int>(pitchers.size()))
        return NoPitcher();
    return pitchers[static_cast<std::size_t>(i)];
}

} // namespace

GameOver::GameOver(Game& game, QWidget* parent)
    : RememberPosDialog(parent), m_game(game), m_choices(GameOverPitchers(game)), m_winning(new QComboBox(this)),
      m_saving(new QComboBox(this)), m_losing(new QComboBox(this)), m_hours(new QSpinBox(this)),
      m_minutes(new MinuteSpinBox(this)), m_attendance(new QLineEdit(this))
{
    setWindowTitle(tr("Game Over"));
    setObjectName(QStringLiteral("GameOver"));
    m_winning->setObjectName(QStringLiteral("id180"));
    m_saving->setObjectName(QStringLiteral("id181"));
    m_losing->setObjectName(QStringLiteral("id182"));
    m_hours->setObjectName(QStringLiteral("id106"));
    m_hours->setRange(0, 23);
    m_minutes->setObjectName(QStringLiteral("id107"));
    m_attendance->setObjectName(QStringLiteral("id160"));
    m_attendance->setMaxLength(14);
    // Only whole numbers from 0 to the int32 maximum can be entered, which toInt() in accept()
    // reads back.
    m_attendance->setValidator(new QIntValidator(0, 2147483647, m_attendance));

    fill(m_winning, m_choices.winning, game.winningPitcher);
    // The save list is built from the winning side's choices, so accept() must read it through
    // m_choices.winning too.
    fill(m_saving, m_choices.winning, game.savingPitcher);
    fill(m_losing, m_choices.losing, game.losingPitcher);
    const int32_t hours = game.header.durationHours, minutes = game.header.durationMinutes;
    const int32_t attendance = game.header.attendance;
    m_hours->setValue(hours);
    m_minutes->setValue(minutes);
    m_attendance->setText(QString::number(attendance));

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &GameOver::accept);
    auto* form = new QFormLayout;
    form->addRow(tr("Winning Pitcher:"), m_winning);
    form->addRow(tr("Credit Save To:"), m_saving);
    form->addRow(tr("Losing Pitcher:"), m_losing);
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_hours);
    duration->addWidget(new QLabel(QStringLiteral(":"), this));
    duration->addWidget(m_minutes);
    form->addRow(tr("Duration:"), duration);
    form->addRow(tr("Attendance:"), m_attendance);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

int GameOver::exec()
{
    if (const auto tie = TiedGameMessage(m_game)) {
        MessageBox::warning(parentWidget(), *tie);
        ClearPitcherCredits(m_game);
        // The result is set as well as returned, so a caller reading result() also sees Cancel.
        setResult(cmd::ResultCancel);
        return cmd::ResultCancel;
    }
    return RememberPosDialog::exec();
}

void GameOver::accept()
{
    m_game.winningPitcher = chosen(m_winning, m_choices.winning);
    m_game.savingPitcher = chosen(m_saving, m_choices.winning);
    m_game.losingPitcher = chosen(m_losing, m_choices.losing);
    // Commits text still being typed, such as a lone "5" in the minute box, so value() below
    // matches what the scorer entered.
    m_hours->interpretText();
    m_minutes->interpretText();
    m_game.header.durationHours = m_hours->value();
    m_game.header.durationMinutes = m_minutes->value();
    // Empty text reads as 0.
    m_game.header.attendance = m_attendance->text().toInt();
    done(cmd::ResultOk);
}

} // namespace tallyvane
