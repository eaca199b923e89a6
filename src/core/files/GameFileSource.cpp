/*
 * Turns each game of an analysis into a GameView on demand. read loads the whole file into a byte
 * buffer that only grows. It then sends an untagged image to the full reader (readGameBytes, into
 * a kept Game) or has GameScan check a version 2.0 image. In the second case it copies each half's
 * at-bats and lineups into vectors reused from one game to the next. A version 2.0 view's spans
 * point into that reused storage, so the next read overwrites what they show. unreadGamesText
 * words the message about files that failed.
 */
#include "files/GameFileSource.h"

#include "files/GameFile.h"
#include "files/SaveFile.h"

#include <algorithm>

namespace tallyvane {

GameFileSource::GameFileSource(std::vector<std::string> paths, bool withPitches)
    : m_paths(std::move(paths)), m_withPitches(withPitches)
{
}

GameFileSource::~GameFileSource() = default;

FileResult GameFileSource::readFile(const std::string& path)
{
    return readWholeFile(
        path,
        [this](std::size_t size) {
            if (size > m_capacity) {
                // Grows to at least twice the old capacity, so a run of slightly larger files does
                // not reallocate each time: capacity 1000 and a 1200-byte file give 2000. The old
                // bytes are dropped, which is harmless because the whole file is read again.
                m_capacity = std::max(size, m_capacity * 2);
                m_data.reset(new uint8_t[m_capacity]);
            }
            return m_data.get();
        },
        m_size, kMaxGameFileBytes);
}

bool GameFileSource::read(std::size_t index, GameView& view, std::string& error)
{
    if (index >= m_paths.size()) {
        // Games are numbered from 1 in messages, so index 4 reports "no game 5".
        error = "no game " + std::to_string(index + 1);
        return false;
    }
    const std::string& path = m_paths[index];
    if (FileResult r = readFile(path); !r) {
        error = r.error;
        return false;
    }
    const std::span<const uint8_t> bytes(m_data.get(), m_size);
    // Only the first four bytes decide; an image shorter than four bytes is not version 2.0 and
    // goes to the full reader.
    if (!m_scan.isVersion2(bytes)) {
        // Older files go through the full reader, which converts or refuses them.
        if (!m_olderGame)
            m_olderGame = std::make_unique<Game>();
        // The same Game is read over each time, so the view from the previous older game no longer
        // holds once this runs.
        if (FileResult r = readGameBytes(bytes, *m_olderGame, path); !r) {
            error = r.error;
            return false;
        }
        view = viewOf(*m_olderGame);
        return true;
    }
    if (FileResult r = m_scan.scan(bytes, path); !r) {
        error = r.error;
        return false;
    }
    view = GameView{};
    view.homeName = m_scan.homeName();
    view.visitorsName = m_scan.visitorsName();
    view.winningPitcher = m_scan.winningPitcher();
    view.savingPitcher = m_scan.savingPitcher();
    view.losingPitcher = m_scan.losingPitcher();
    // The innings in play copied once, into storage that only grows.
    int innings = 0;
    std::size_t atBatTotal = 0;
    std::size_t playerTotal = 0;
    // Counting pass: the innings in play end at the first inning whose two halves both have no
    // at-bats. If innings 0 to 8 have at-bats and inning 9 has none, innings is 9, and later
    // halves are never copied.
    for (; innings < kMaxInnings; ++innings) {
        const std::size_t top = m_scan.atBatCount(innings, true);
        const std::size_t bottom = m_scan.atBatCount(innings, false);
        if (top == 0 && bottom == 0)
            break;
        atBatTotal += top + bottom;
        for (bool half : {true, false})
            playerTotal += m_scan.battingCount(innings, half) + m_scan.fieldingCount(innings, half);
    }
    // Sizes only grow, and the spans are built only after both resizes, because a resize may move
    // the storage.
    if (m_atBats.size() < atBatTotal)
        m_atBats.resize(atBatTotal);
    if (m_players.size() < playerTotal)
        m_players.resize(playerTotal);
    AT_BAT* nextAtBat = m_atBats.data();
    PLAYER* nextPlayer = m_players.data();
    for (int m = 0; m < innings; ++m)
        for (int h = 0; h < 2; ++h) {
            const bool top = h == 0;
            const std::size_t count = m_scan.atBatCount(m, top);
            const std::size_t batting = m_scan.battingCount(m, top);
            const std::size_t fielding = m_scan.fieldingCount(m, top);
            m_scan.copyAtBats(m, top, nextAtBat, m_withPitches);
            // Each half's fielding lineup is placed right after its batting lineup in the same
            // vector.
            m_scan.copyLineups(m, top, nextPlayer, nextPlayer + batting);
            // Halves past innings keep the empty value from the reset above.
            view.halves[m][h] = {std::span<const AT_BAT>(nextAtBat, count),
                                 std::span<const PLAYER>(nextPlayer, batting),
                                 std::span<const PLAYER>(nextPlayer + batting, fielding)};
            nextAtBat += count;
            nextPlayer += batting + fielding;
        }
    view.innings = innings;
    return true;
}

std::string unreadGamesText(const std::vector<std::string>& unread, std::string_view leftOutOf)
{
    std::string text = "These game files could not be read and are left out of the " + std::string(leftOutOf) + ":\n";
    // At most ten paths are listed: with 13 unread files, ten lines are followed by "... and 3
    // more".
    const std::size_t shown = std::min<std::size_t>(unread.size(), 10);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + unread[i];
    if (unread.size() > shown)
        text += "\n... and " + std::to_string(unread.size() - shown) + " more";
    return text;
}

} // namespace tallyvane
