/*
 * Builds the fixtures in layers. makePlayer fills one player, makeTeam fills a club of such
 * players with personal info, and makeSmallGame puts two clubs into a game with first-inning
 * at-bats, pitches and a note. Several text fields get extra bytes past their terminator through
 * setTextWithTail, and the game keeps a designated-hitter flag that differs from its team's.
 */
#pragma once

// Shared helpers of the file tests: a scratch directory, whole-file access and sample records.

#include "model/Game.h"
#include "model/Records.h"
#include "model/Team.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace tallyvane::testing {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file in binary; a file that can't be opened reads as empty.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& data)
{
    // trunc drops any earlier content, so a shorter write leaves no old tail.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

inline std::span<const uint8_t> bytesOf(const std::string& data)
{
    // A view of the string's bytes, valid only while data lives and stays unchanged.
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

inline std::string dataFile(const std::string& relative)
{
    return std::string(TV_TEST_DATA_DIR) + "/" + relative;
}

inline PLAYER makePlayer(const char* name, int32_t uniform, int32_t position, int32_t order)
{
    PLAYER p;
    setText(p.name, name);
    p.uniform = uniform;
    p.position = position;
    p.battingOrder = order;
    // Batting order 0 means not in the order, so such a player is inactive.
    p.active = order != 0 ? 1 : 0;
    return p;
}

// Puts bytes after a field's terminator, which files must carry unchanged.
template <std::size_t N>
void setTextWithTail(char (&field)[N], const char* text, const char* tail)
{
    setText(field, text);
    // at is the index just past the text and its terminator: text Herons puts the tail from index
    // 7. The loop stops at N, so a long tail is cut, and this code writes no terminator after it.
    const std::size_t at = std::string_view(text).size() + 1;
    for (std::size_t i = 0; tail[i] && at + i < N; ++i)
        field[at + i] = tail[i];
}

inline Team makeTeam(const char* name, int players, bool withInfo)
{
    Team team;
    setTextWithTail(team.name, name, "junk");
    setText(team.coach, "Coach");
    setText(team.manager, "Manager");
    team.battersInLineup = players;
    team.usesDH = 1;
    // The designated hitter bats third at position 11. The pitcher he bats for has order 0 and so
    // is inactive.
    team.designatedHitter = makePlayer("Dee", 44, 11, 3);
    team.dhBatsFor = makePlayer("Pitch", 1, 1, 0);
    for (int i = 0; i < players; ++i) {
        // Uniform i, position cycling 1 to 9, batting order i + 1.
        PLAYER p = makePlayer(("Player " + std::to_string(i)).c_str(), i, 1 + i % 9, i + 1);
        p.name[20] = 'Z'; // after the terminator
        // Birth dates vary with i, with the month cycling 1 to 12.
        PERSONAL_INFO info = newPersonalInfo(1980 + i, 1 + i % 12, 1 + i);
        if (withInfo) {
            setText(info.phone, "555-01" + std::to_string(i));
            setText(info.note, "note");
        }
        team.players.push_back(p);
        team.personalInfo.push_back(info);
    }
    return team;
}

// A small played game: two at-bats in the top of the first, one in the bottom, lineups, pitches and a note.
inline Game makeSmallGame()
{
    Game game;
    game.home = makeTeam("Herons", 3, false);
    game.visitors = makeTeam("Otters", 2, false);
    game.home.inGame = true;
    game.visitors.inGame = true;
    setTextWithTail(game.header.field, "Main Park", "tail");
    setText(game.header.homeTeamName, "Herons");
    setText(game.header.visitingTeamName, "Otters");
    game.header.attendance = 321;
    game.header.legacyTime1 = 77;
    game.setUsesDH(true, true);
    game.visitorsUsesDH = 1; // differs from the team's own flag: the file keeps both
    HALF_INNING& top = game.innings[0].top;
    top.battingLineup = game.visitors.players;
    top.fieldingLineup = game.home.players;
    for (int i = 0; i < 2; ++i) {
        // Two visitor at-bats, each with one pitch and one action; scored is 0 for the first and 1
        // for the second.
        AT_BAT ab = emptyAtBat();
        ab.batter = game.visitors.players[static_cast<std::size_t>(i)];
        ab.runner = ab.batter;
        setTextWithTail(ab.pitchers[0].pitcher.name, "Pitch", "after");
        ab.pitches[0].inUse = 1;
        ab.pitches[0].kind = 2;
        ab.pitches[0].speed = 71.5f;
        ab.pitches[0].x = 10 + i;
        ab.actions[0] = 3;
        ab.lastAction = 0;
        ab.scored = static_cast<uint8_t>(i);
        ab.outFielderCount = 2;
        // outFielderCount is 2, but only the second entry's name is set.
        setTextWithTail(ab.outFielders[1].name, "SS", "zz");
        top.atBats.push_back(ab);
    }
    top.runs = 1;
    HALF_INNING& bottom = game.innings[0].bottom;
    bottom.battingLineup = game.home.players;
    bottom.fieldingLineup = game.visitors.players;
    AT_BAT ab = emptyAtBat();
    ab.batter = game.home.players[0];
    // lastAction is -1 here, with no action set, against 0 in the top's at-bats, which set
    // actions[0].
    ab.lastAction = -1;
    bottom.atBats.push_back(ab);
    bottom.runs = 2;
    // The top of the 2nd has a lineup but no at-bats.
    game.innings[1].top.battingLineup = game.visitors.players;
    game.currentInning = 0;
    game.topHalf = 0;
    game.currentAtBat = 0;
    game.currentBattingSpot = 1;
    setText(game.winningPitcher.name, "None");
    NOTE note;
    note.inning = 0;
    note.atBat = 1;
    setTextWithTail(note.text, "Great catch", "hidden");
    game.notes.push_back(note);
    return game;
}

} // namespace tallyvane::testing
