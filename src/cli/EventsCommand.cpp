/*
 * Runs the export-events and import-events subcommands. Export hands each game file to an
 * EventExporter and writes the files it produces into the output folder; refused games are
 * collected and raised together as one error at the end. Import reads each event file together
 * with the roster and team files of its folder, loading each folder only once. It gathers every
 * game before writing, then saves each game with its two team files, removing what the run wrote
 * if a save fails.
 */
#include "EventsCommand.h"

#include "FileFaults.h"

#include "exchange/EventExport.h"
#include "exchange/EventImport.h"
#include "files/GameFile.h"
#include "files/SaveFile.h"
#include "files/TeamFile.h"
#include "model/TextCodec.h"
#include "publishing/PageNames.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

namespace fs = std::filesystem;

// Event files are text of a few hundred kilobytes a season; anything far larger is not one.
constexpr std::uintmax_t kLargestEventFile = 64u << 20;

// Checks the size before reading: a file over kLargestEventFile, 64 MiB, is refused without being
// opened. Otherwise the whole file comes back as bytes.
std::string readText(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        throw std::runtime_error(path.string() + ": " + error.message());
    if (size > kLargestEventFile)
        throw std::runtime_error(path.string() + ": " + std::to_string(size) +
                                 " bytes is far more than an event file holds");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof())
        throw std::runtime_error(path.string() + ": cannot be read");
    return text.str();
}

void makeFolder(const std::string& dir)
{
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        throw std::runtime_error(dir + ": " + error.message());
}

struct ExportOptions
{
    std::vector<std::string> games;
    std::string outDir;
    // Stays 0 unless --season is given.
    int season = 0;
};

void runExport(const ExportOptions& options, std::ostream& out, std::ostream& err)
{
    EventExporter exporter(options.season);
    std::vector<std::string> refused;
    int written = 0;
    for (const std::string& path : options.games) {
        const auto game = readGameFile(path);
        std::string reason;
        // A refused game does not stop the run: its reason is kept and the other games still go
        // in.
        if (exporter.addGame(*game, path, reason))
            ++written;
        else
            refused.push_back(reason);
    }
    // The exporter's remarks go to the error stream before any file is written.
    for (const std::string& remark : exporter.remarks())
        err << "tallyvane-cli: export-events: " << remark << '\n';
    // The folder is made only after every game has been read and added.
    makeFolder(options.outDir);
    const auto files = exporter.files();
    for (const ExportedEventFile& file : files) {
        const std::string path = (fs::path(options.outDir) / file.name).string();
        if (const FileResult result = writeFileSafely(path, file.text, Durability::Atomic); !result)
            throw std::runtime_error(faultOf(path, result.error));
    }
    // The count is printed even when some games were refused.
    out << written << " game" << (written == 1 ? "" : "s") << " written to " << options.outDir << " in " << files.size()
        << " files\n";
    if (!refused.empty()) {
        // Refusals are joined into one line: two refused games give "2 not written: <first
        // reason>; <second reason>".
        std::string text = std::to_string(refused.size()) + " not written: " + refused.front();
        for (std::size_t i = 1; i < refused.size(); ++i)
            text += "; " + refused[i];
        throw std::runtime_error("export-events: " + text);
    }
}

struct ImportOptions
{
    std::vector<std::string> files;
    std::string game;
    std::string outDir;
};

// The roster files and team files of a folder.
EventLibrary libraryIn(const fs::path& folder)
{
    EventLibrary library;
    std::error_code error;
    std::vector<fs::path> files;
    // With the error_code form, a folder that cannot be opened yields no entries, and entries
    // whose type cannot be read are skipped.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            files.push_back(entry.path());
    // Sorted so the files are read in the same order on every system.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        // Names are matched without regard to case, so .ros, .Ros and .ROS rosters all count, as
        // do team files starting with any case of TEAM and having no extension.
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EventFault fault;
        if (upper.ends_with(".ROS")) {
            if (!readRosterFile(readText(path), path.string(), library, fault))
                throw std::runtime_error(fault.text());
        } else if (upper.starts_with("TEAM") && path.extension().empty()) {
            if (!readTeamFile(readText(path), path.string(), library, fault))
                throw std::runtime_error(fault.text());
        }
    }
    return library;
}

void runImport(const ImportOptions& options, std::ostream& out, std::ostream& err)
{
    // Every game is read before anything is written.
    std::vector<ImportedGame> games;
    bool found = false;
    std::map<fs::path, EventLibrary> libraries; // by folder: a season's files share their rosters
    for (const std::string& name : options.files) {
        const fs::path file(name);
        const std::string text = readText(file);
        // A bare file name is looked up in the current folder, so it uses the library of ".".
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        auto library = libraries.find(folder);
        // Each folder's library is read once, however many event files share it.
        if (library == libraries.end())
            library = libraries.emplace(folder, libraryIn(folder)).first;
        std::vector<ImportedGame> read;
        EventFault fault;
        if (!importEventGames(text, name, library->second, options.game, read, fault)) {
            if (!options.game.empty() && fault.line == 0)
                continue; // not in this file
            throw std::runtime_error(fault.text());
        }
        found = found || !read.empty();
        for (ImportedGame& game : read)
            games.push_back(std::move(game));
    }
    // found spans all files, so the named game need appear in only one of them.
    if (!options.game.empty() && !found)
        throw std::runtime_error("import-events: no game \"" + options.game + "\" in the files");
    makeFolder(options.outDir);
    // Every file is written in one step; should one fail, those this run wrote go again.
    std::vector<std::string> written;
    auto undo = [&] {
        for (const std::string& path : written) {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    };
    std::set<std::string> teamsWritten;
    for (ImportedGame& imported : games) {
        for (const std::string& remark : imported.remarks)
            err << "tallyvane-cli: import-events: " << imported.id << ": " << remark << '\n';
        Game& game = imported.game;
        // Each team file is named after its team. The path is stored in the game's team so the
        // game refers to that file, whether or not it is written now.
        for (Team* team : {&game.visitors, &game.home}) {
            const std::string path =
                (fs::path(options.outDir) / (safeFileNamePart(fieldUtf8(team->name)) + ".tem")).string();
            setText(team->filePath, path);
            // A team met again in a later game is written only once, from the first game that has
            // it.
            if (!teamsWritten.insert(path).second)
                continue;
            Team copy = *team;
            // The saved copy is a stand-alone team: not in a game, with one personal information
            // record per player.
            copy.inGame = false;
            copy.personalInfo.resize(copy.players.size());
            if (const FileResult result = SaveTeam(copy, path); !result) {
                // Before raising the fault, every file this run saved is removed.
                undo();
                throw std::runtime_error(faultOf(path, result.error));
            }
            written.push_back(path);
        }
        // The game file is named after the game's id.
        const std::string path = (fs::path(options.outDir) / (safeFileNamePart(imported.id) + ".gam")).string();
        if (const FileResult result = SaveGame(game, path); !result) {
            undo();
            throw std::runtime_error(faultOf(path, result.error));
        }
        written.push_back(path);
        // One line per game: id, visitors and their runs, home and their runs, then the game file.
        out << imported.id << ": " << fieldUtf8(game.visitors.name) << " " << game.visitorRuns << ", "
            << fieldUtf8(game.home.name) << " " << game.homeRuns << " -> " << path << '\n';
    }
}

} // namespace

std::pair<CLI::App*, std::function<void()>> addExportEventsCommand(CLI::App& app, std::ostream& out, std::ostream& err)
{
    auto options = std::make_shared<ExportOptions>();
    auto* sub = app.add_subcommand("export-events", "Write games as event files (one per home club), with the team "
                                                    "file TEAMyyyy and a roster file per club");
    sub->add_option("GAME", options->games, "Game files (.gam)")->required();
    sub->add_option("--out", options->outDir, "Folder for the files")->required();
    // A --season outside 1800 to 9999 is refused at parse time.
    sub->add_option("--season", options->season, "Season year of the file names and ids (default: each game's year)")
        ->check(CLI::Range(1800, 9999));
    return {sub, [options, &out, &err] { runExport(*options, out, err); }};
}

std::pair<CLI::App*, std::function<void()>> addImportEventsCommand(CLI::App& app, std::ostream& out, std::ostream& err)
{
    auto options = std::make_shared<ImportOptions>();
    auto* sub = app.add_subcommand("import-events", "Read the games of an event file (with the roster and team files "
                                                    "beside it) and write them as game and team files");
    sub->add_option("FILE", options->files, "Event files")->required();
    // Left empty, every game of every file is imported.
    sub->add_option("--game", options->game, "Only the game with this id");
    sub->add_option("--out", options->outDir, "Folder for the game and team files")->required();
    return {sub, [options, &out, &err] { runImport(*options, out, err); }};
}

} // namespace tallyvane::cli
