#pragma once

// A season of synthetic game files for the benchmarks: 1000 nine-inning games of the club "Home" written to a
// scratch directory, or every .gam file of TV_STATS_GAMES_DIR (the club is TV_STATS_CLUB or the home club of the
// first game).

#include "../tests/support/SyntheticGame.h"

#include "files/GameFile.h"
#include "model/TextCodec.h"
#include "stats/Stat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tallyvane::bench {

namespace fs = std::filesystem;

inline const char* const kClub = "Home"; // the synthetic games' club

// Game i: the club at home in even games, away in odd ones, against one of three opponents.
inline Game syntheticGame(uint32_t i)
{
    const std::string opponent = "Opponent " + std::to_string(i % 3);
    return i % 2 == 0 ? testing::SyntheticGame(i + 1, kClub, opponent).build()
                      : testing::SyntheticGame(i + 1, opponent, kClub).build();
}

inline bool writeGames(const fs::path& dir, int count)
{
    fs::create_directories(dir);
    for (int i = 0; i < count; ++i) {
        Game game = syntheticGame(static_cast<uint32_t>(i));
        char name[32];
        std::snprintf(name, sizeof name, "game%04d.gam", i);
        if (!SaveGame(game, (dir / name).string())) {
            std::cerr << "cannot write " << (dir / name) << "\n";
            return false;
        }
    }
    return true;
}

struct GameFiles
{
    std::vector<std::string> paths;
    std::size_t bytes = 0;
    fs::path scratch;
    std::string club = kClub;

    GameFiles()
    {
        if (const char* dir = std::getenv("TV_STATS_GAMES_DIR")) {
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.path().extension() == ".gam")
                    paths.push_back(entry.path().string());
            std::sort(paths.begin(), paths.end());
            if (paths.size() > kMaxStatGames)
                paths.resize(kMaxStatGames);
            // The club of the one-club runs: TV_STATS_CLUB, else the home club of the first game.
            Game first;
            if (const char* name = std::getenv("TV_STATS_CLUB"))
                club = name;
            else if (!paths.empty() && LoadGame(first, paths.front()))
                club = std::string(textOf(first.home.name));
        } else {
            scratch = fs::temp_directory_path() / ("tv-stats-bench-" + std::to_string(::getpid()));
            writeGames(scratch, 1000);
            for (const auto& entry : fs::directory_iterator(scratch))
                paths.push_back(entry.path().string());
            std::sort(paths.begin(), paths.end());
        }
        for (const std::string& p : paths)
            bytes += fs::file_size(p);
    }
    ~GameFiles()
    {
        if (!scratch.empty()) {
            std::error_code ec;
            fs::remove_all(scratch, ec);
        }
    }
};

inline GameFiles& files()
{
    static GameFiles instance;
    return instance;
}

} // namespace tallyvane::bench
