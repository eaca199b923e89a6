/*
 * Owns the scoring session of the game being scored and the lock on its file, and is the path
 * through which windows change that game. Most changing methods do nothing without a session,
 * forward to the session or a model function, then emit changed with flags naming what needs
 * redrawing, such as AtBat, Totals or Lineup. open takes the file lock before creating the
 * session; close destroys the session, releases the lock and emits Closed. game(), the working
 * at-bat, the path and the captions throw std::logic_error when no game is open.
 */
#include "common/GameDocument.h"

#include "files/GameFile.h"
#include "files/Settings.h"
#include "model/InningMarks.h"
#include "model/Lineup.h"
#include "model/Substitutions.h"
#include "model/TextCodec.h"
#include "scoring/NoteEditing.h"
#include "scoring/ScoringSession.h"

#include <stdexcept>

namespace tallyvane {

GameDocument::GameDocument(Settings& settings, QObject* parent) : QObject(parent), m_settings(settings) {}

GameDocument::~GameDocument() = default;

bool GameDocument::open(Game game, ScorerDialogs& dialogs, QString* heldBy)
{
    // One game at a time: a second open fails while a session exists.
    if (m_session)
        return false;
    const std::string path(textOf(game.filePath));
    if (!path.empty()) {
        // acquire returns the holder's text when the file is held elsewhere; that text goes back
        // through heldBy and nothing opens. A game without a path takes no lock.
        if (const auto holder = m_lock.acquire(path)) {
            if (heldBy)
                *heldBy = QString::fromStdString(*holder);
            return false;
        }
    }
    m_session = std::make_unique<ScoringSession>(std::move(game), m_settings, dialogs);
    // Opened is added to Everything so listeners can tell a freshly opened game from a redraw of
    // the same one.
    emit changed(Changes(Everything) | Opened);
    return true;
}

const Game& GameDocument::game() const
{
    return session().game();
}

const AT_BAT& GameDocument::workingAtBat() const
{
    return session().atBat();
}

QString GameDocument::filePath() const
{
    return QString::fromStdString(std::string(textOf(game().filePath)));
}

QString GameDocument::panelCaption() const
{
    return QString::fromStdString(decodeText(session().caption()));
}

QString GameDocument::windowCaption() const
{
    return QString::fromStdString(decodeText(session().windowCaption()));
}

bool GameDocument::awaitingHitLocation() const
{
    return m_session && m_session->awaitingHitLocation();
}

const ScoringSession& GameDocument::session() const
{
    if (!m_session)
        throw std::logic_error("no game is being scored");
    return *m_session;
}

void GameDocument::sessionRefreshed(bool positionChanged)
{
    if (!m_session)
        return;
    // Every refresh redraws the at-bat and the totals; the position and lineup are added only when
    // positionChanged is set.
    Changes what = Changes(AtBat) | Totals;
    if (positionChanged)
        what |= Changes(Position) | Lineup;
    emit changed(what);
}

// Runs a session command only while a session exists and is not stopped, so the forwarders below
// need no check of their own and emit nothing themselves.
template <typename Command>
void GameDocument::perform(Command command)
{
    // A command arriving after Stop Game (a queued key, a late click) finds nothing to change.
    if (m_session && !m_session->stopped())
        command(*m_session);
}

void GameDocument::run(PanelCommand command)
{
    // Stop Game is handled here rather than forwarded to the session, because a successful stop
    // also closes the document.
    if (command == PanelCommand::StopGame) {
        stopGame();
        return;
    }
    perform([command](ScoringSession& s) { s.run(command); });
}

void GameDocument::goToAtBat(int index)
{
    perform([index](ScoringSession& s) { s.goToAtBat(index); });
}

void GameDocument::goToAtBat(int inning, int index)
{
    perform([inning, index](ScoringSession& s) { s.goToAtBat(inning, index); });
}

void GameDocument::clickDiamond(QPoint diamondPoint)
{
    perform([diamondPoint](ScoringSession& s) { s.click(diamondPoint.x(), diamondPoint.y()); });
}

void GameDocument::startHitLocationCapture()
{
    perform([](ScoringSession& s) { s.startHitLocationCapture(); });
}

void GameDocument::setBatterSide(bool batsRight)
{
    bool lineupChanged = false;
    perform([&](ScoringSession& s) {
        // The side is compared before the change, so Lineup is emitted only when it really flips;
        // setting right on a batter who already bats right emits nothing.
        lineupChanged = (s.atBat().batter.batsRight != 0) != batsRight;
        s.setBatterSide(batsRight);
    });
    if (lineupChanged)
        emit changed(Lineup);
}

AtBatDetailsView GameDocument::openDetails()
{
    if (!m_session)
        return {};
    AtBatDetailsView view = OpenAtBatDetails(m_session->game(), m_session->atBat());
    // The opening's changes show behind the editor, and stay whatever it ends with.
    emit changed(AtBat);
    return view;
}

void GameDocument::applyDetails(const AtBatDetailsAnswer& answer, Prompter* prompter)
{
    if (!m_session)
        return;
    ApplyAtBatDetails(m_session->game(), m_session->atBat(), answer, prompter);
    emit changed(Changes(AtBat) | Totals);
}

std::string GameDocument::openNote()
{
    if (!m_session)
        return {};
    return OpenNote(m_session->game());
}

bool GameDocument::storeNote(const std::string& editorText)
{
    if (!m_session)
        return false;
    const bool stored = StoreNoteText(m_session->game(), editorText);
    emit changed(AtBat);
    return stored;
}

bool GameDocument::applyCourtesyPlayer(CourtesyKind kind, int rosterIndex)
{
    if (!m_session || !ApplyCourtesyPlayer(kind, m_session->game(), m_session->atBat(), rosterIndex))
        return false;
    emit changed(AtBat);
    return true;
}

void GameDocument::setPitches(const AT_BAT& edited)
{
    if (!m_session)
        return;
    // Comparing the stored side with the edited one before storing decides whether the lineup must
    // redraw too.
    const bool sideChanged = (m_session->atBat().batter.batsRight != 0) != (edited.batter.batsRight != 0);
    m_session->setPitches(edited);
    emit changed(sideChanged ? Changes(AtBat) | Lineup : Changes(AtBat));
}

bool GameDocument::moveInningMark(bool forward)
{
    if (!m_session)
        return false;
    Game& game = m_session->game();
    const bool moved =
        forward ? MoveInningMarkForward(game, &m_session->atBat()) : MoveInningMarkBackward(game, &m_session->atBat());
    // Everything is emitted only when a mark moved; a refused move emits nothing.
    if (moved)
        emit changed(Everything);
    return moved;
}

bool GameDocument::deleteLastInning()
{
    if (!m_session || !DeleteLastInning(m_session->game()))
        return false;
    emit changed(Everything);
    return true;
}

void GameDocument::settingsChanged()
{
    // Without a game only the settings flag is sent, since there is no game to redraw.
    if (m_session)
        emit changed(Changes(Everything) | SettingsChanged);
    else
        emit changed(SettingsChanged);
}

void GameDocument::applyLineupChanges(const std::vector<LineupChangeRow>& homeRows,
                                      const std::vector<LineupChangeRow>& visitorRows, Prompter* prompter)
{
    if (!m_session)
        return;
    ApplyLineupChanges(m_session->game(), homeRows, visitorRows, &m_session->atBat(), prompter);
    emit changed(Changes(Lineup) | AtBat | Totals);
}

void GameDocument::undoSubstitutions(const std::vector<PLAYER>& visitorEntries, const std::vector<PLAYER>& homeEntries)
{
    // Two empty lists do nothing and send no signal.
    if (!m_session || (visitorEntries.empty() && homeEntries.empty()))
        return;
    UndoSubstitutions(m_session->game(), visitorEntries, homeEntries, m_session->atBat());
    emit changed(Changes(Lineup) | AtBat | Totals);
}

void GameDocument::replaceTeam(bool homeTeam, const Team& edited)
{
    if (!m_session)
        return;
    ReplaceTeamDuringGame(m_session->game(), homeTeam, edited, m_session->atBat());
    emit changed(Changes(Lineup) | AtBat);
}

bool GameDocument::save()
{
    if (!m_session)
        return false;
    if (!m_session->save())
        return false;
    emit changed(Changes(Totals) | Saved);
    return true;
}

bool GameDocument::saveAs(const QString& path, QString* heldBy)
{
    if (!m_session)
        return false;
    Game& game = m_session->game();
    const std::string previous(textOf(game.filePath));
    const std::string next = path.toStdString();
    DocumentLock nextLock;
    // The new file is locked before anything is written, so a file held elsewhere is refused with
    // its holder named and the game keeps its old path. Saving to the same path keeps the current
    // lock.
    if (next != previous) {
        if (const auto holder = nextLock.acquire(next)) {
            if (heldBy)
                *heldBy = QString::fromStdString(*holder);
            return false;
        }
    }
    setText(game.filePath, next);
    if (!m_session->save()) {
        // A failed save puts the old path back, and the lock in nextLock is never moved into
        // m_lock.
        setText(game.filePath, previous);
        return false;
    }
    // The document's lock moves to the new file only after the save has succeeded.
    if (next != previous)
        m_lock = std::move(nextLock);
    emit changed(Changes(Totals) | Saved);
    return true;
}

bool GameDocument::reload(Prompter* prompter)
{
    if (!m_session)
        return false;
    Game fresh;
    // The file is read into a separate Game, so a failed read leaves the game being scored
    // untouched.
    if (!LoadGame(fresh, std::string(textOf(m_session->game().filePath)), prompter))
        return false;
    if (!fresh.half(0, true).inUse())
        CopyInningLineups(fresh, 1);
    m_session->game() = std::move(fresh);
    // After the swap, the session is told the file was read and then fetches its working at-bat
    // from the new game.
    m_session->fileWasRead();
    m_session->fetchAtBat();
    emit changed(Everything);
    return true;
}

bool GameDocument::stopGame()
{
    // No game counts as already stopped. false means the session declined to stop, and the game
    // stays open.
    if (!m_session)
        return true;
    if (!m_session->stopGame())
        return false;
    close();
    return true;
}

void GameDocument::close()
{
    if (!m_session)
        return;
    // The session is destroyed before the lock is released, so the file is not unlocked while a
    // session still works on it.
    m_session.reset();
    m_lock.release();
    emit changed(Closed);
}

} // namespace tallyvane
