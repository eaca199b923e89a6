/*
 * Runs the Lineup Changes dialog: the constructor builds one tab page of 20 rows per team, home
 * first, shows the batting team's logo and fills both pages from the game. fillPage gets the rows
 * from LineupChangeRows, builds the player choices (the roster, then lineup holders missing from
 * it) and selects either each holder or the scorer's earlier picks. collect turns the selections
 * back into rows, and accept passes both teams through ValidateLineupChanges before keeping them.
 * editRoster edits a copy of a team, hands a confirmed edit to the caller and refills that page
 * with the picks kept.
 */
#include "scoring/LineupChangesDialog.h"

#include "common/CommandIds.h"
#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "common/PictureLabel.h"
#include "model/LogoPath.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyvane {

namespace {

// Asked after the roster editor returns OK and before the edit is handed on.
const char* kRosterQuestion = "The changes you've made to the team roster cannot be reverted via the Lineup Change's "
                              "'Cancel' button.\n\nIs it ok to continue ?";

// Team and player text is stored encoded and goes through decodeText before it is shown.
QString shown(const std::string& stored)
{
    return QString::fromStdString(decodeText(stored));
}

// Buttons are not auto-default, so Enter keeps going to the one button marked default (OK)
// whichever button has focus.
QPushButton* button(QWidget* parent, const QString& text, int id)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    b->setAutoDefault(false);
    return b;
}

} // namespace

LineupChangesDialog::LineupChangesDialog(const Game& game, RosterChanged rosterChanged, QWidget* parent,
                                         EditRoster editRoster)
    : RememberPosDialog(parent), m_game(game), m_rosterChanged(std::move(rosterChanged)),
      m_editRoster(std::move(editRoster)), m_tabs(new QTabWidget(this)), m_logo(new PictureLabel(this, true)),
      m_roster(button(this, tr("Edit &Roster..."), 115))
{
    setWindowTitle(tr("Lineup Changes"));
    setObjectName(QStringLiteral("LineupChangesDialog"));
    m_tabs->setObjectName(QStringLiteral("id101"));
    m_logo->setObjectName(QStringLiteral("id102"));
    m_logo->setFixedSize(72, 72);
    m_roster->setToolTip(tr("Edit the names, uniform numbers and hands of this team's players, or add players"));
    connect(m_roster, &QPushButton::clicked, this, &LineupChangesDialog::editRoster);
    // Enabled only when an editor callback was given.
    m_roster->setEnabled(static_cast<bool>(m_editRoster));

    m_tabs->addTab(buildPage(true), shown(std::string(textOf(game.home.name))));
    m_tabs->addTab(buildPage(false), shown(std::string(textOf(game.visitors.name))));
    // The team at bat: the visitors in a top half.
    const bool homeAtBat = game.topHalf == 0;
    // Page 0 is the home team, as added just above.
    m_tabs->setCurrentIndex(homeAtBat ? 0 : 1);
    const Team& batting = homeAtBat ? game.home : game.visitors;
    // Each candidate path is tried in order and the first file the label accepts is kept.
    for (const std::string& candidate : LogoPathCandidates(std::string(textOf(batting.logoFile))))
        if (m_logo->setFile(QString::fromStdString(candidate)))
            break;
    // Shown in the order the pages are: home, then visitors.
    fillPage(true, false, true);
    // keepChoices is false, so rows select their holders; reportMissing is true, so a row without
    // a holder warns once.
    fillPage(false, false, true);

    auto* ok = button(this, tr("&OK"), 1);
    ok->setDefault(true);
    auto* cancel = button(this, tr("&Cancel"), 2);
    connect(ok, &QPushButton::clicked, this, &LineupChangesDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &LineupChangesDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(m_logo, 0, Qt::AlignHCenter);
    side->addSpacing(12);
    side->addWidget(m_roster);
    side->addStretch();
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(side);
}

QWidget* LineupChangesDialog::buildPage(bool homeTeam)
{
    // The controls keep their dialog numbers: 1160.., 1120.. and 1140.. at home, 2160.. and so on for the visitors.
    const int base = homeTeam ? 1000 : 2000;
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->addWidget(new QLabel(tr("BO"), content), 0, 0);
    grid->addWidget(new QLabel(tr("Player"), content), 0, 1);
    grid->addWidget(new QLabel(tr("Position"), content), 0, 2);
    Page& p = page(homeTeam);
    // Example: home row 3 gets label id1163, player list id1123 and position list id1143.
    for (int row = 0; row < kRows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        p.labels[i] = new QLabel(content);
        p.labels[i]->setObjectName(QStringLiteral("id%1").arg(base + 160 + row));
        p.labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p.players[i] = new QComboBox(content);
        p.players[i]->setObjectName(QStringLiteral("id%1").arg(base + 120 + row));
        p.players[i]->setMinimumContentsLength(24);
        p.positions[i] = new QComboBox(content);
        p.positions[i]->setObjectName(QStringLiteral("id%1").arg(base + 140 + row));
        // A position's list index equals its number (0 to pos::Last), so fillPage and collect use
        // the index as the position.
        for (int position = 0; position <= pos::Last; ++position)
            p.positions[i]->addItem(QString::fromStdString(PositionName(position)));
        grid->addWidget(p.labels[i], row + 1, 0);
        grid->addWidget(p.players[i], row + 1, 1);
        grid->addWidget(p.positions[i], row + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(kRows + 1, 1);
    return content;
}

void LineupChangesDialog::fillPage(bool homeTeam, bool keepChoices, bool reportMissing)
{
    Page& p = page(homeTeam);
    // The current indexes are saved first because clear() in the loop below drops the player
    // selections.
    std::array<int, kRows> keptPlayers{};
    std::array<int, kRows> keptPositions{};
    for (std::size_t i = 0; i < kRows; ++i) {
        keptPlayers[i] = p.players[i]->currentIndex();
        keptPositions[i] = p.positions[i]->currentIndex();
    }
    const Team& team = homeTeam ? m_game.home : m_game.visitors;
    // The old choices and roster size are needed to find a holder listed after the roster once it
    // has grown.
    const std::vector<PLAYER> oldChoices = p.choices;
    const std::size_t oldRosterSize = p.rosterSize;
    p.rows = LineupChangeRows(m_game, homeTeam);
    p.rosterSize = team.players.size();
    p.choices = team.players;
    // A holder missing from the roster (an old game's lineup) is still offered, so his row keeps him.
    for (const LineupChangeRow& row : p.rows) {
        if (!row.holder)
            continue;
        // Holders are matched to roster players by name text only.
        const bool listed = std::any_of(p.choices.begin(), p.choices.end(),
                                        [&](const PLAYER& c) { return textOf(c.name) == textOf(row.holder->name); });
        if (!listed)
            p.choices.push_back(*row.holder);
    }
    QStringList texts;
    for (const PLAYER& choice : p.choices) {
        // lineupChoiceText gets a flag that is true when the player is not fielding in the current
        // inning.
        const bool fielding = isFieldingInCurrentInning(m_game, homeTeam, textOf(choice.name));
        texts << shown(lineupChoiceText(choice, !fielding));
    }
    bool missing = false;
    for (std::size_t i = 0; i < kRows; ++i) {
        // Rows past the game's rows are hidden, emptied and left with no position selected.
        const bool used = i < p.rows.size();
        p.labels[i]->setVisible(used);
        p.players[i]->setVisible(used);
        p.positions[i]->setVisible(used);
        p.players[i]->clear();
        if (!used) {
            p.labels[i]->clear();
            p.positions[i]->setCurrentIndex(-1);
            continue;
        }
        const LineupChangeRow& row = p.rows[i];
        p.players[i]->addItems(texts);
        // A batting spot above 0 shows its number; other rows show the holder's position
        // abbreviation, or that of 0 without a holder.
        if (row.spot > 0)
            p.labels[i]->setText(QString::number(row.spot));
        else
            p.labels[i]->setText(QString::fromStdString(PositionAbbrev(row.holder ? row.holder->position : 0)));
        int player = -1;
        int position = -1;
        if (keepChoices) {
            player = keptPlayers[i];
            position = keptPositions[i];
            // A holder listed after the roster moves down when players were added to it.
            if (player >= 0 && static_cast<std::size_t>(player) >= oldRosterSize &&
                static_cast<std::size_t>(player) < oldChoices.size()) {
                const PLAYER& extra = oldChoices[static_cast<std::size_t>(player)];
                const auto it =
                    std::find_if(p.choices.begin() + static_cast<std::ptrdiff_t>(p.rosterSize), p.choices.end(),
                                 [&](const PLAYER& c) { return textOf(c.name) == textOf(extra.name); });
                player = it == p.choices.end() ? -1 : static_cast<int>(it - p.choices.begin());
            }
        } else if (row.holder) {
            // The holder was added to the choices above when missing, so this search always finds
            // him.
            const auto it = std::find_if(p.choices.begin(), p.choices.end(),
                                         [&](const PLAYER& c) { return textOf(c.name) == textOf(row.holder->name); });
            player = static_cast<int>(it - p.choices.begin());
            const int32_t held = row.holder->position;
            // A held position outside 0 to pos::Last leaves the position list unselected.
            position = held >= 0 && held <= pos::Last ? held : -1;
        } else {
            // A row without a holder keeps both lists unselected and triggers the warning below.
            missing = true;
        }
        p.players[i]->setCurrentIndex(player);
        p.positions[i]->setCurrentIndex(position);
    }
    // Only the first fill reports it; refills after a roster edit stay quiet.
    if (missing && reportMissing)
        MessageBox::warning(this, Message{"", "Can't Find Player", Icon::Warning, Buttons::Ok});
}

// The first choice whose name matches wins; row must lie from 0 to kRows - 1, as it indexes the
// page arrays.
bool LineupChangesDialog::choosePlayer(bool homeTeam, int row, const QString& name)
{
    const Page& p = page(homeTeam);
    for (std::size_t i = 0; i < p.choices.size(); ++i) {
        if (QString::fromStdString(fieldUtf8(p.choices[i].name)) == name) {
            p.players[static_cast<std::size_t>(row)]->setCurrentIndex(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

std::vector<LineupChangeRow> LineupChangesDialog::collect(bool homeTeam) const
{
    const Page& p = page(homeTeam);
    // Starting from the game's rows keeps every field other than the chosen player and position as
    // the game has it.
    std::vector<LineupChangeRow> rows = p.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int player = p.players[i]->currentIndex();
        const int position = p.positions[i]->currentIndex();
        // No selection gives a row with no chosen player.
        if (player < 0 || player >= static_cast<int>(p.choices.size())) {
            rows[i].chosen.reset();
            continue;
        }
        rows[i].chosen = p.choices[static_cast<std::size_t>(player)];
        // A player chosen without a position plays where his roster entry says.
        rows[i].chosenPosition = position >= 0 ? position : static_cast<int>(rows[i].chosen->position);
    }
    return rows;
}

void LineupChangesDialog::editRoster()
{
    // The edit applies to the team on the tab now shown.
    const bool homeTeam = m_tabs->currentIndex() == 0;
    // The editor works on a copy, so a Cancel in the editor or No to the question leaves the game
    // untouched.
    Team copy = homeTeam ? m_game.home : m_game.visitors;
    if (!m_editRoster || !m_editRoster(copy, this))
        return;
    if (MessageBox::question(this, Message{kRosterQuestion, "", Icon::Question, Buttons::YesNo, true}) != Answer::Yes)
        return;
    // The caller writes the team into the game that m_game refers to, so the refill below reads
    // the edited roster.
    if (m_rosterChanged)
        m_rosterChanged(homeTeam, copy);
    fillPage(homeTeam, true, false);
}

void LineupChangesDialog::accept()
{
    auto home = collect(true);
    auto visitors = collect(false);
    GuiPrompter prompter(this);
    // The check may ask the scorer questions through the prompter; on false the dialog stays open
    // and the stored answers are unchanged.
    if (!ValidateLineupChanges(m_game, home, visitors, &prompter))
        return;
    m_homeAnswer = std::move(home);
    m_visitorAnswer = std::move(visitors);
    done(cmd::ResultOk);
}

void LineupChangesDialog::reject()
{
    // Closes with the command result code that runLineupChanges compares against cmd::ResultOk.
    done(cmd::ResultCancel);
}

void runLineupChanges(QWidget* parent, GameDocument& document, const LineupChangesDialog::EditRoster& editRoster)
{
    // Nothing happens unless the document is being scored.
    if (!document.scoring())
        return;
    // The roster callback captures the document by reference, which holds while the dialog lives
    // in this scope.
    LineupChangesDialog dialog(
        document.game(), [&document](bool homeTeam, const Team& edited) { document.replaceTeam(homeTeam, edited); },
        parent, editRoster);
    if (dialog.exec() != cmd::ResultOk)
        return;
    // The prompter is parented to the caller's widget, since the dialog has closed by now.
    GuiPrompter prompter(parent);
    document.applyLineupChanges(dialog.homeRows(), dialog.visitorRows(), &prompter);
}

} // namespace tallyvane
