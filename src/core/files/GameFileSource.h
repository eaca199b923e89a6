#pragma once

// The games of an analysis read from game files, one after another. Version 2.0 files go through the light
// reader (GameScan), which copies only what the analyses count into storage kept from one game to the next; older
// files go through the full game reader and its conversion.

#include "files/GameScan.h"
#include "model/GameView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// What a window says of the game files it could not read: each one's line (at most ten), and what they are left
// out of.
std::string unreadGamesText(const std::vector<std::string>& unread, std::string_view leftOutOf);

class GameFileSource : public GameSource
{
public:
    // withPitches: the pitch records too (the statistics never read them, so they are left out by default).
    explicit GameFileSource(std::vector<std::string> paths, bool withPitches = false);
    ~GameFileSource() override;

    const std::vector<std::string>& paths() const { return m_paths; }
    std::size_t size() const override { return m_paths.size(); }
    bool read(std::size_t index, GameView& view, std::string& error) override;

private:
    FileResult readFile(const std::string& path);

    std::vector<std::string> m_paths;
    bool m_withPitches = false;
    std::unique_ptr<uint8_t[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    GameScan m_scan;
    std::vector<AT_BAT> m_atBats;
    std::vector<PLAYER> m_players;
    std::unique_ptr<Game> m_olderGame; // the last game read through the full reader
};

} // namespace tallyvane
