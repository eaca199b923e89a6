/*
 * Lists the pitchers who may be credited when a game ends: none when the score is tied, otherwise
 * the pitchers of each side's last fielding lineup, the winners' pitchers for the win and the
 * save. NoPitcher builds the "None" record that ClearPitcherCredits puts in all three credits.
 */
#include "model/GameOverRules.h"

#include "model/Lineup.h"
#include "model/Vocabulary.h"

namespace tallyvane {

namespace {

std::vector<PLAYER> pitchersOf(const Game& game, bool fieldsInTop)
{
    int inning = LastInningInUse(game);
    // If the game ended before this half of the last inning had a fielding lineup, the previous
    // inning's lineup is used. The inning > 0 guard keeps the index at 0 or above.
    if (game.half(inning, fieldsInTop).fieldingLineup.empty() && inning > 0)
        --inning;
    std::vector<PLAYER> out;
    for (const auto& p : game.half(inning, fieldsInTop).fieldingLineup) {
        const int32_t position = p.position;
        // The lineup keeps replaced players, so relieved pitchers are offered too, up to 50.
        if (position == pos::Pitcher && out.size() < kMaxPitcherChoices)
            out.push_back(p);
    }
    return out;
}

} // namespace

std::optional<Message> TiedGameMessage(const Game& game)
{
    if (game.homeRuns != game.visitorRuns)
        return std::nullopt;
    return Message{"Can't select Winner and Losing Pitchers.", "The Teams Tied!", Icon::Warning, Buttons::Ok};
}

PitcherChoices GameOverPitchers(const Game& game)
{
    PitcherChoices choices;
    if (game.homeRuns == game.visitorRuns)
        return choices;
    // The home team fields in the top halves, the visitors in the bottom halves.
    const bool homeWon = game.homeRuns > game.visitorRuns;
    choices.winning = pitchersOf(game, homeWon);
    choices.losing = pitchersOf(game, !homeWon);
    return choices;
}

PLAYER NoPitcher()
{
    // A default player renamed "None" stands for no credit.
    PLAYER p = defaultPlayer();
    setText(p.name, kNoPitcher);
    return p;
}

void ClearPitcherCredits(Game& game)
{
    game.winningPitcher = NoPitcher();
    game.savingPitcher = NoPitcher();
    game.losingPitcher = NoPitcher();
}

} // namespace tallyvane
