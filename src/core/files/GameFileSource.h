#pragma once

// The games of an analysis read from game files, one after another. Version 2.0 files go through the light
// reader (GameScan), which copies only what the analyses count into storage kept from one game to the next; older
// files go through the full game reader and its conversion.

#include "files/GameScan.h"
#include "model/GameView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tallyvane {

class GameFileSource : public GameSource
{
public:
    explicit GameFileSource(std::vector<std::string> paths);
    ~GameFileSource() override;

    const std::vector<std::string>& paths() const { return m_paths; }
    std::size_t size() const override { return m_paths.size(); }
    bool read(std::size_t index, GameView& view, std::string& error) override;

private:
    FileResult readFile(const std::string& path);

    std::vector<std::string> m_paths;
    std::unique_ptr<uint8_t[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    GameScan m_scan;
    std::vector<AT_BAT> m_atBats;
    std::vector<PLAYER> m_players;
    std::unique_ptr<Game> m_olderGame; // the last game read through the full reader
};

} // namespace tallyvane
