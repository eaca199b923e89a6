#include "common/GameDocument.h"

#include "files/GameFile.h"
#include "files/Settings.h"
#include "model/Lineup.h"
#include "model/Substitutions.h"
#include "model/TextCodec.h"
#include "scoring/ScoringSession.h"

#include <stdexcept>

namespace tallyvane {

GameDocument::GameDocument(Settings& settings, QObject* parent) : QObject(parent), m_settings(settings) {}

GameDocument::~GameDocument() = default;

void GameDocument::open(Game game, ScorerDialogs& dialogs)
{
    m_session = std::make_unique<ScoringSession>(std::move(game), m_settings, dialogs);
    emit changed(Changes(Everything) | Opened);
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

ScoringSession& GameDocument::session()
{
    if (!m_session)
        throw std::logic_error("no game is being scored");
    return *m_session;
}

const ScoringSession& GameDocument::session() const
{
    if (!m_session)
        throw std::logic_error("no game is being scored");
    return *m_session;
}

void GameDocument::edited(Changes what)
{
    if (m_session)
        emit changed(what);
}

void GameDocument::sessionRefreshed(bool positionChanged)
{
    if (!m_session)
        return;
    Changes what = Changes(AtBat) | Totals;
    if (positionChanged)
        what |= Changes(Position) | Lineup;
    emit changed(what);
}

template <typename Command>
void GameDocument::run(Command command)
{
    // A command arriving after Stop Game (a queued key, a late click) finds nothing to change.
    if (m_session && !m_session->stopped())
        command(*m_session);
}

void GameDocument::strike()
{
    run([](ScoringSession& s) { s.strike(); });
}

void GameDocument::ball()
{
    run([](ScoringSession& s) { s.ball(); });
}

void GameDocument::foul()
{
    run([](ScoringSession& s) { s.foul(); });
}

void GameDocument::onBase()
{
    run([](ScoringSession& s) { s.onBase(); });
}

void GameDocument::out()
{
    run([](ScoringSession& s) { s.out(); });
}

void GameDocument::advance()
{
    run([](ScoringSession& s) { s.advance(); });
}

void GameDocument::awardRbi()
{
    run([](ScoringSession& s) { s.awardRbi(); });
}

void GameDocument::earnedRun()
{
    run([](ScoringSession& s) { s.earnedRun(); });
}

void GameDocument::outNumberUp()
{
    run([](ScoringSession& s) { s.outNumberUp(); });
}

void GameDocument::outNumberDown()
{
    run([](ScoringSession& s) { s.outNumberDown(); });
}

void GameDocument::clearLast()
{
    run([](ScoringSession& s) { s.clearLast(); });
}

void GameDocument::clearAll()
{
    run([](ScoringSession& s) { s.clearAll(); });
}

void GameDocument::nextAtBat()
{
    run([](ScoringSession& s) { s.nextAtBat(); });
}

void GameDocument::previousAtBat()
{
    run([](ScoringSession& s) { s.previousAtBat(); });
}

void GameDocument::nextInning()
{
    run([](ScoringSession& s) { s.nextInning(); });
}

void GameDocument::previousInning()
{
    run([](ScoringSession& s) { s.previousInning(); });
}

void GameDocument::goToAtBat(int index)
{
    run([index](ScoringSession& s) { s.goToAtBat(index); });
}

void GameDocument::goToAtBat(int inning, int index)
{
    run([inning, index](ScoringSession& s) { s.goToAtBat(inning, index); });
}

void GameDocument::clickDiamond(QPoint diamondPoint)
{
    run([diamondPoint](ScoringSession& s) { s.click(diamondPoint.x(), diamondPoint.y()); });
}

void GameDocument::startHitLocationCapture()
{
    run([](ScoringSession& s) { s.startHitLocationCapture(); });
}

void GameDocument::setBatterSide(bool batsRight)
{
    bool lineupChanged = false;
    run([&](ScoringSession& s) {
        lineupChanged = (s.atBat().batter.batsRight != 0) != batsRight;
        s.setBatterSide(batsRight);
    });
    if (lineupChanged)
        emit changed(Lineup);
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

bool GameDocument::saveAs(const QString& path)
{
    if (!m_session)
        return false;
    Game& game = m_session->game();
    const std::string previous(textOf(game.filePath));
    setText(game.filePath, path.toStdString());
    if (!m_session->save()) {
        setText(game.filePath, previous);
        return false;
    }
    emit changed(Changes(Totals) | Saved);
    return true;
}

bool GameDocument::reload(Prompter* prompter)
{
    if (!m_session)
        return false;
    Game fresh;
    if (!LoadGame(fresh, std::string(textOf(m_session->game().filePath)), prompter))
        return false;
    if (!fresh.half(0, true).inUse())
        CopyInningLineups(fresh, 1);
    m_session->game() = std::move(fresh);
    m_session->fetchAtBat();
    emit changed(Everything);
    return true;
}

bool GameDocument::stopGame()
{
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
    // Observers still read the game while they hear of the close; it goes right after.
    emit changed(Closed);
    m_session.reset();
}

} // namespace tallyvane
