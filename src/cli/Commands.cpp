/*
 * Builds the tallyvane-cli command line and runs it. Each subcommand registers itself on one
 * CLI::App and returns an action; some are added only when the build defines TV_HAVE_RENDER or
 * TV_HAVE_NET. run parses the arguments and answers a usage fault with one line and status 2.
 * Otherwise it calls the parsed subcommand's action, turning any exception into one error line and
 * status 1. The json subcommand here prints a file as JSON, and build turns such JSON back into a
 * file, reading the new bytes back before writing them.
 */
#include "Commands.h"

#include "BoxScoreCommand.h"
#include "EventsCommand.h"
#include "FileFaults.h"
#include "StatsCommand.h"
#include "FileKind.h"
#include "RecordJson.h"
#include "RenderCommand.h"
#include "SimulateCommand.h"
#ifdef TV_HAVE_RENDER
#include "PlotCommands.h"
#include "PrintCommand.h"
#include "PublishCommand.h"
#include "ScorecardCommand.h"
#endif

#include "files/GameFile.h"
#include "files/LayoutFile.h"
#include "files/SaveFile.h"
#include "files/StoredValueChecks.h"
#include "files/ScheduleFile.h"
#include "files/Settings.h"
#include "files/TeamFile.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <functional>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

// Exit status for a command line that cannot be parsed; a command that fails returns 1.
constexpr int kUsageStatus = 2;

// A command that cannot go on; what() is the one line to report.
class CommandError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The output and error streams, shared by the json command and run.
struct Streams
{
    std::ostream& out;
    std::ostream& err;
};

// A registered subcommand and what it does once the command line is parsed.
struct Command
{
    CLI::App* app = nullptr;
    std::function<void()> action;
};

// The extension alone decides the kind; an unknown one ends the command.
FileKind kindOf(const std::string& path)
{
    const auto kind = fileKindOf(path);
    if (!kind)
        throw CommandError(path + ": unknown kind of file (expected .tem, .gam, .sch, .ini or .qvl)");
    return *kind;
}

// readWholeFile is given the size limit, and any fault it reports becomes a CommandError naming
// the path.
std::string readFile(const std::string& path, std::size_t maxBytes = kMaxDocumentBytes)
{
    std::string data;
    if (const FileResult result = readWholeFile(path, data, maxBytes); !result)
        throw CommandError(faultOf(path, result.error));
    return data;
}

std::span<const uint8_t> bytesOf(const std::string& data)
{
    // A view over the string's bytes, valid only while that string lives unchanged.
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

// A version 2.0 stand-alone team file holds personal information exactly when its length says so.
PersonalInfoArea personalInfoAreaOf(const std::string& data, const Team& team)
{
    // The tag is the first four bytes in the host's byte order; a file shorter than that leaves
    // the tag at 0.
    int32_t tag = 0;
    if (data.size() >= sizeof tag)
        std::memcpy(&tag, data.data(), sizeof tag);
    // The length must match exactly. A team of 4 players with personal information is
    // kTeamBlockFixedSize + 4 × (sizeof(PLAYER) + sizeof(PERSONAL_INFO)) bytes; one byte more or
    // less and it counts as having none.
    const std::size_t withInfo = kTeamBlockFixedSize + team.players.size() * (sizeof(PLAYER) + sizeof(PERSONAL_INFO));
    return tag == kVersion2Tag && data.size() == withInfo ? PersonalInfoArea::Stored : PersonalInfoArea::NotStored;
}

Json fileToJson(const std::string& path, std::ostream& err)
{
    const FileKind kind = kindOf(path);
    const bool text = kind == FileKind::Settings || kind == FileKind::Layout;
    // The size limit follows the kind: kMaxTextFileBytes for settings and layouts,
    // kMaxGameFileBytes for games, kMaxDocumentBytes for teams and schedules.
    const std::string data = readFile(path, text                     ? kMaxTextFileBytes
                                            : kind == FileKind::Game ? kMaxGameFileBytes
                                                                     : kMaxDocumentBytes);
    switch (kind) {
    case FileKind::Team: {
        Team team; // empty path: the reader takes the stored one
        if (const FileResult result = readTeamBytes(bytesOf(data), team, path); !result)
            throw CommandError(faultOf(path, result.error));
        // The raw bytes, and not only the parsed team, decide whether personal information appears
        // in the JSON.
        return teamToJson(team, personalInfoAreaOf(data, team));
    }
    case FileKind::Game: {
        auto game = std::make_unique<Game>();
        if (const FileResult result = readGameBytes(bytesOf(data), *game, path); !result)
            throw CommandError(faultOf(path, result.error));
        return gameToJson(*game);
    }
    case FileKind::Schedule: {
        Schedule schedule;
        if (const FileResult result = readScheduleBytes(bytesOf(data), schedule, path); !result)
            throw CommandError(faultOf(path, result.error));
        return scheduleToJson(schedule);
    }
    case FileKind::Settings: {
        Settings settings;
        // What the program brings into range when it reads the file is shown as it would use it, and named.
        for (const std::string& line : readSettingsText(settings, data).adjusted)
            err << "tallyvane-cli: " << path << ": " << line << '\n';
        return settingsToJson(settings);
    }
    case FileKind::Layout: {
        // The column count comes from the file's name, so readLayoutText fills a list already
        // sized for that layout.
        std::vector<ColumnLayout> entries(layoutColumnsOf(path));
        readLayoutText(entries, data);
        return layoutToJson(entries);
    }
    }
    // Reached only when kind holds a value outside the enumerators handled above.
    throw CommandError(path + ": unknown kind of file");
}

std::string fileFromJson(const Json& json, const std::string& out)
{
    // OUT's extension picks the converter; the JSON itself is not inspected here.
    switch (kindOf(out)) {
    case FileKind::Team: {
        Team team = teamFromJson(json);
        // A saved team stores the path it is saved under, whatever the JSON says.
        setText(team.filePath, out);
        return teamBytes(team);
    }
    case FileKind::Game: {
        // The game is built on the heap, as elsewhere in this file.
        const auto game = std::make_unique<Game>(gameFromJson(json));
        return gameBytes(*game);
    }
    case FileKind::Schedule:
        return scheduleBytes(scheduleFromJson(json));
    case FileKind::Settings:
        return settingsText(settingsFromJson(json));
    case FileKind::Layout:
        // The column count again comes from OUT's name, as when reading.
        return layoutText(layoutFromJson(json, layoutColumnsOf(out)));
    }
    throw CommandError(out + ": unknown kind of file");
}

// What a JSON document describes, told by keys that only json's output of that kind carries; nothing when unsure.
std::optional<std::pair<FileKind, const char*>> describedKind(const Json& json)
{
    // Keys are tried in a fixed order, so an object with both innings and players is taken as a
    // game. An array is always taken as a layout.
    if (json.is_array())
        return std::pair{FileKind::Layout, "a statistics layout, written to a .qvl file"};
    if (!json.is_object())
        return std::nullopt;
    if (json.contains("innings"))
        return std::pair{FileKind::Game, "a game, written to a .gam file"};
    if (json.contains("events"))
        return std::pair{FileKind::Schedule, "a schedule, written to a .sch file"};
    if (json.contains("battersInLineup") || json.contains("players"))
        return std::pair{FileKind::Team, "a team, written to a .tem file"};
    if (json.contains("Sound Is On"))
        return std::pair{FileKind::Settings, "settings, written to a .ini file"};
    // Nothing recognised: build then goes by OUT's name alone.
    return std::nullopt;
}

// What cannot be read back is never written: the new bytes go through the reader of their kind first.
void checkReadsBack(FileKind kind, const std::string& data, const std::string& in, const std::string& out)
{
    // Only team, game and schedule bytes go through a reader here; settings and layout text are
    // not read back.
    FileResult result;
    if (kind == FileKind::Team) {
        Team team;
        result = readTeamBytes(bytesOf(data), team, out);
    } else if (kind == FileKind::Game) {
        auto game = std::make_unique<Game>();
        // A game larger than the reader's limit is refused before reading, with a message giving
        // both sizes.
        result = data.size() > kMaxGameFileBytes
                     ? FileResult::failure(out + ": too large to be a game file (" + std::to_string(data.size()) +
                                           " bytes, at most " + std::to_string(kMaxGameFileBytes) + ")")
                     : readGameBytes(bytesOf(data), *game, out);
    } else if (kind == FileKind::Schedule) {
        Schedule schedule;
        result = readScheduleBytes(bytesOf(data), schedule, out);
    }
    if (!result)
        throw CommandError(in + ": not written to " + out +
                           ", which could not be read back: " + readerFault(result.error, out));
}

Command addJsonCommand(CLI::App& app, Streams& io)
{
    auto* sub = app.add_subcommand("json", "Print a team (.tem), game (.gam), schedule (.sch), settings (.ini) or "
                                           "layout (.qvl) file as JSON");
    auto path = std::make_shared<std::string>();
    sub->add_option("FILE", *path, "File to print")->required();
    return {sub, [path, &io] {
                if (kindOf(*path) == FileKind::Game) {
                    // A game is written an inning at a time: its whole tree could take gigabytes.
                    const std::string data = readFile(*path, kMaxGameFileBytes);
                    auto game = std::make_unique<Game>();
                    if (const FileResult result = readGameBytes(bytesOf(data), *game, *path); !result)
                        throw CommandError(faultOf(*path, result.error));
                    writeGameJson(io.out, *game);
                    io.out << '\n';
                    return;
                }
                // Every other kind is built whole as a Json value and printed with two-space
                // indentation.
                io.out << fileToJson(*path, io.err).dump(2) << '\n';
            }};
}

Command addBuildCommand(CLI::App& app)
{
    auto* sub = app.add_subcommand("build", "Write the file that a JSON document describes; OUT's name chooses the "
                                            "kind (.tem, .gam, .sch, .ini, .qvl)");
    auto in = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    sub->add_option("FILE.json", *in, "JSON document, as printed by json")->required();
    sub->add_option("OUT", *out, "File to write")->required();
    return {sub, [in, out] {
                // The kind comes from OUT first, so an unknown extension fails before the input is
                // read.
                const FileKind kind = kindOf(*out);
                Json json;
                try {
                    json = Json::parse(readFile(*in));
                } catch (const Json::exception& error) {
                    std::string what = error.what();
                    // Drop the library's "[json.exception...] " tag.
                    if (const auto close = what.find("] "); what.starts_with("[") && close != std::string::npos)
                        what = what.substr(close + 2);
                    throw CommandError(*in + ": not valid JSON: " + what);
                }
                // A document that plainly describes another kind is refused, naming both. One of
                // unknown kind goes on to the converter for OUT's kind.
                if (const auto described = describedKind(json); described && described->first != kind)
                    throw CommandError(*in + ": describes " + described->second + ", not " + *out);
                std::string data;
                try {
                    data = fileFromJson(json, *out);
                } catch (const JsonError& error) {
                    throw CommandError(*in + ": " + error.what());
                }
                // Reading back comes before the write, so a refused document leaves any existing
                // OUT untouched.
                checkReadsBack(kind, data, *in, *out);
                if (const FileResult result = writeFileSafely(*out, data); !result)
                    throw CommandError(faultOf(*out, result.error));
            }};
}

// Messages may span lines, but the error stream gets one line: "bad option\nmore\n" becomes "bad
// option more".
std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

int run(int argc, char** argv)
{
    // Uses the process's standard output and error streams.
    return run(argc, argv, std::cout, std::cerr);
}

int run(int argc, char** argv, std::ostream& out, std::ostream& err)
{
    CLI::App app{"tallyvane-cli: batch work on Quarnel Tallyvane team, game, settings and layout files"};
    // Exactly one subcommand must be given; otherwise parsing fails and run returns kUsageStatus.
    app.require_subcommand(1);
    Streams io{out, err};
    // New subcommands register here.
    const auto boxScore = addBoxScoreCommand(app, io.out);
    const auto stats = addStatsCommand(app, io.out);
    const auto simulate = addSimulateCommand(app, io.out);
    const auto render = addRenderCommand(app, io.err);
    const auto exportEvents = addExportEventsCommand(app, io.out, io.err);
    const auto importEvents = addImportEventsCommand(app, io.out, io.err);
    // A subcommand must be in this list for its action to run and for its name to count as known
    // below.
    std::vector<Command> commands = {addJsonCommand(app, io),
                                     addBuildCommand(app),
                                     {boxScore.first, boxScore.second},
                                     {stats.first, stats.second},
                                     {simulate.first, simulate.second},
                                     {render.first, render.second},
                                     {exportEvents.first, exportEvents.second},
                                     {importEvents.first, importEvents.second}};
#ifdef TV_HAVE_RENDER
    const auto scorecard = addScorecardCommand(app, io.out);
    commands.push_back({scorecard.first, scorecard.second});
    const auto spray = addSprayCommand(app, io.out);
    commands.push_back({spray.first, spray.second});
    const auto pitchPlot = addPitchPlotCommand(app, io.out);
    commands.push_back({pitchPlot.first, pitchPlot.second});
    const auto print = addPrintCommand(app, io.out);
    commands.push_back({print.first, print.second});
#endif
#ifdef TV_HAVE_NET
    const auto publish = addPublishCommand(app, io.out, io.err);
    commands.push_back({publish.first, publish.second});
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help requests go through app.exit, which prints the help and supplies the status.
        return app.exit(help, out, err);
    } catch (const CLI::CallForAllHelp& help) {
        return app.exit(help, out, err);
    } catch (const CLI::ParseError& error) {
        std::string fault = oneLine(error.what());
        // CLI11 reports a misspelt command as a missing one.
        const auto named = [&](const Command& command) { return argc > 1 && command.app->get_name() == argv[1]; };
        // When the first argument is not an option and names no registered command, the message
        // names it instead: "tallyvane-cli boxscroe" gives "unknown command 'boxscroe'".
        if (argc > 1 && argv[1][0] != '-' && std::none_of(commands.begin(), commands.end(), named))
            fault = std::string("unknown command '") + argv[1] + "'";
        err << "tallyvane-cli: " << fault << " (see --help)\n";
        return kUsageStatus;
    }
    // The first parsed subcommand's action runs, and its success gives status 0.
    for (const auto& command : commands) {
        if (!command.app->parsed())
            continue;
        try {
            command.action();
            return 0;
        } catch (const std::bad_alloc&) {
            err << "tallyvane-cli: " << command.app->get_name() << ": out of memory\n";
            return 1;
        } catch (const std::exception& error) {
            err << "tallyvane-cli: " << oneLine(error.what()) << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace tallyvane::cli
