// Writes small valid files of every kind as seeds for the fuzz targets: make_seeds <corpus directory>.
#include "files/GameFile.h"
#include "files/LayoutFile.h"
#include "files/ScheduleFile.h"
#include "files/Settings.h"
#include "files/TeamFile.h"
#include "scoring/GameSimulator.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace tallyvane;

namespace {

// Creates any missing folders on the way, then writes the bytes in binary mode, so the CR LF pairs
// of a seed reach the file unchanged.
void put(const std::filesystem::path& file, const std::string& data)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << data;
}

// Players are named by their index, wear uniform i, bat in order i + 1 and are all active. Each
// player gets the same personal information record, so players and personalInfo stay the same
// length.
Team seedTeam(const char* name, int players, bool inGame)
{
    Team team;
    setText(team.name, name);
    setText(team.filePath, std::string(name) + ".tem");
    team.inGame = inGame;
    team.battersInLineup = players;
    for (int i = 0; i < players; ++i) {
        PLAYER p;
        setText(p.name, "Player " + std::to_string(i));
        p.uniform = i;
        p.battingOrder = i + 1;
        p.active = 1;
        team.players.push_back(p);
        PERSONAL_INFO info = newPersonalInfo(1990, 5, 6);
        setText(info.phone, "555-0100");
        team.personalInfo.push_back(info);
    }
    return team;
}

// Raw bytes rather than teamBytes: a 155-byte block of zeros with the text "Old" at offset 80,
// then four 16-bit numbers, then two players of 25 bytes starting with their text and five 16-bit
// numbers each. That is 155 + 8 + 2 × 35 = 233 bytes in all, with the numbers in the host's byte
// order.
std::string oldTeam()
{
    std::string data(155, '\0');
    data.replace(80, 3, "Old");
    const int16_t numbers[] = {0, 2, 0, 2};
    data.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    for (int i = 0; i < 2; ++i) {
        std::string player(25, '\0');
        player.replace(0, 3, "Gus");
        const int16_t fields[] = {static_cast<int16_t>(i), 2, static_cast<int16_t>(i + 1), 0, 1};
        player.append(reinterpret_cast<const char*>(fields), sizeof fields);
        data += player;
    }
    return data;
}

// Both teams have three players and are marked as in a game. In the top of the first inning the
// visitors bat and the home side fields. Each of the three at-bats has its first pitch in use and
// one action, with lastAction 0 as the index of that single action.
Game seedGame()
{
    Game game;
    game.home = seedTeam("Herons", 3, true);
    game.visitors = seedTeam("Otters", 3, true);
    HALF_INNING& top = game.innings[0].top;
    top.battingLineup = game.visitors.players;
    top.fieldingLineup = game.home.players;
    for (int i = 0; i < 3; ++i) {
        AT_BAT ab = emptyAtBat();
        ab.batter = game.visitors.players[static_cast<std::size_t>(i)];
        ab.pitches[0].inUse = 1;
        ab.actions[0] = 1;
        ab.lastAction = 0;
        top.atBats.push_back(ab);
    }
    NOTE note;
    setText(note.text, "note");
    game.notes.push_back(note);
    return game;
}

// A runner who moved up on a passed ball in a half whose fielding lineup has no catcher to charge.
Game passedBallWithoutCatcher()
{
    Game game = seedGame();
    AT_BAT& ab = game.innings[0].top.atBats[0];
    ab.reachedBase = 1;
    ab.onBaseKind = OnBaseKind::Single;
    ab.base = 2;
    ab.advanceKinds[0] = AdvanceKind::PassedBall;
    ab.actions[0] = action::OnBase;
    ab.actions[1] = action::Advance;
    // Two actions now fill slots 0 and 1, so lastAction moves to 1.
    ab.lastAction = 1;
    return game;
}

// Three events on consecutive days of one month, with types 1, 2 and 3. Home and visitor names use
// scripts outside ASCII and are stored through setFieldUtf8.
Schedule seedSchedule()
{
    Schedule schedule;
    const char* homes[] = {"Herons", "Club Atlético", "Иван Петров"};
    for (int i = 0; i < 3; ++i) {
        SCHEDULE_EVENT event = NewScheduleEvent({2026, 5, 1 + i});
        event.eventType = 1 + i;
        setFieldUtf8(event.homeName, homes[i]);
        setFieldUtf8(event.visitorName, "大谷翔平");
        setFieldUtf8(event.note, "note");
        schedule.addEvent(event);
    }
    return schedule;
}

} // namespace

int main(int argc, char** argv)
{
    // Without an argument the seeds go under fuzz/corpus, relative to the current directory.
    const std::filesystem::path dir = argc > 1 ? argv[1] : "fuzz/corpus";
    put(dir / "fuzz_team" / "with-personal-info.tem", teamBytes(seedTeam("Herons", 4, false)));
    // A default-constructed team, and below a default game and schedule, give each reader its
    // smallest input.
    put(dir / "fuzz_team" / "empty.tem", teamBytes(Team{}));
    put(dir / "fuzz_team" / "version17.tem", oldTeam());
    put(dir / "fuzz_game" / "small.gam", gameBytes(seedGame()));
    put(dir / "fuzz_game" / "empty.gam", gameBytes(Game{}));
    // Simulated games for the statistics and the reports: every kind of play, kept short to keep the inputs small.
    Settings brief;
    brief.inningsPerGame = 3;
    // Each seed gives its own simulated game, written as sim-1.gam and sim-2.gam.
    for (uint64_t seed : {1u, 2u})
        put(dir / "fuzz_stats_reports" / ("sim-" + std::to_string(seed) + ".gam"),
            gameBytes(SimulateGame(seed, brief)));
    put(dir / "fuzz_stats_reports" / "small.gam", gameBytes(seedGame()));
    put(dir / "fuzz_stats_reports" / "passed-ball-without-catcher.gam", gameBytes(passedBallWithoutCatcher()));
    put(dir / "fuzz_schedule" / "three-events.sch", scheduleBytes(seedSchedule()));
    put(dir / "fuzz_schedule" / "empty.sch", scheduleBytes(Schedule{}));
    // In fuzz_text_codec the first byte picks the field size, 1 + 0x18 % 40 = 25 bytes. The
    // remaining bytes are single-byte text, not UTF-8.
    put(dir / "fuzz_text_codec" / "windows-1252.txt", std::string("\x18"
                                                                  "Club Atl\xE9tico San Mart\xEDn"));
    // Same 25-byte field, now holding UTF-8 text in several scripts, which reading and writing
    // back must leave unchanged.
    put(dir / "fuzz_text_codec" / "utf-8.txt", std::string("\x18") + "Иван Петров 大谷翔平");
    Settings settings;
    put(dir / "fuzz_settings" / "defaults.ini", settingsText(settings));
    settings.htmlFontFaceName = "Arial Black";
    settings.serverName = "ftp.example.org";
    settings.userName = "scorer";
    std::string withPassword = settingsText(settings);
    const std::string passwordLine = "Password:                         ";
    // Puts the password, in the form swapPasswordPairs gives, right after the padded label in the
    // settings text.
    withPassword.insert(withPassword.find(passwordLine) + passwordLine.size(), swapPasswordPairs("secret"));
    put(dir / "fuzz_settings" / "password.ini", withPassword);
    // A layout of kBattingLayoutColumns entries with only the first two set; the rest keep
    // ColumnLayout's default value.
    std::vector<ColumnLayout> layout(kBattingLayoutColumns);
    layout[0] = {0, 45, 0};
    layout[1] = {1, 60, 1};
    put(dir / "fuzz_layout" / "batting.qvl", layoutText(layout));
    // Written as raw text to reach the layout reader's handling of CR LF, an empty line, lines
    // with too few fields, a field that is not a number and a line with one field too many.
    put(dir / "fuzz_layout" / "odd-lines.qvl", "0, 45, Left\r\n\n1\n1, 60\n1, abc, middle, extra\n");
    return 0;
}
