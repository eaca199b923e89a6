/*
 * Runs the boxscore subcommand: CLI11 fills a shared BoxScoreOptions and the returned action hands
 * it to runBoxScore. The run makes two passes over the games. The first pass loads each game only
 * to check it and name its output file, refusing two games that would write the same file, then
 * creates the output folder. The second pass loads each game again, builds its page and either
 * prints it or replaces its file. forms() ties each --format value to a page form and a file
 * extension, and the conventional form is allowed only as text.
 */
#include "BoxScoreCommand.h"

#include "FileFaults.h"
#include "PageClock.h"

#include "files/GameFile.h"
#include "files/SaveFile.h"
#include "files/Settings.h"
#include "reports/BoxScoreReport.h"
#include "reports/ConventionalBoxScore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

namespace {

namespace fs = std::filesystem;

// Filled by CLI11 from the command line; format and form keep these defaults when their options
// are absent.
struct BoxScoreOptions
{
    std::vector<std::string> games;
    std::string format = "text";
    std::string form = "standard";
    std::string outDir;
};

const std::map<std::string, std::pair<BoxScoreForm, const char*>>& forms()
{
    static const std::map<std::string, std::pair<BoxScoreForm, const char*>> table = {
        {"text", {BoxScoreForm::Text, ".txt"}},
        {"html", {BoxScoreForm::Html, ".htm"}},
        {"csv", {BoxScoreForm::Csv, ".csv"}},
    };
    return table;
}

std::string targetOf(const BoxScoreOptions& options, const std::string& path, const char* extension)
{
    // The file keeps the game's base name and takes the form's extension: game "games/opener.gam"
    // with --out reports and html gives "reports/opener.htm".
    return (fs::path(options.outDir) / fs::path(path).stem()).string() + extension;
}

void runBoxScore(const BoxScoreOptions& options, std::ostream& out)
{
    // The option check limits --format to the table's three keys, so at() finds it.
    const auto& [form, extension] = forms().at(options.format);
    const bool conventional = options.form == "conventional";
    if (conventional && form != BoxScoreForm::Text)
        throw std::runtime_error("--form conventional is written as text only (--format text)");
    // Every page uses default settings; no settings file is read.
    const Settings settings;
    // The clock is read once, so every page of the run carries the same time.
    const PageTime now = pageClock();

    // First every game is read once and every target named, so that a bad file or two games of the same base name
    // leave no output behind; only one game is held at a time.
    std::map<std::string, std::string> sourceOfTarget;
    for (const std::string& path : options.games) {
        auto game = std::make_unique<Game>();
        if (const FileResult result = LoadGame(*game, path); !result)
            throw std::runtime_error(faultOf(path, result.error));
        // Without --out no target is named, but every game is still checked before any page is
        // printed.
        if (options.outDir.empty())
            continue;
        const std::string target = targetOf(options, path, extension);
        if (const auto [it, added] = sourceOfTarget.emplace(target, path); !added)
            throw std::runtime_error(path + ": writes the same file as " + it->second + " (" + target + ")");
    }
    if (!options.outDir.empty()) {
        std::error_code error;
        fs::create_directories(options.outDir, error);
        // is_directory also catches a path that exists but is not a folder.
        if (error || !fs::is_directory(options.outDir))
            throw std::runtime_error(options.outDir + ": cannot use as output directory" +
                                     (error ? ": " + error.message() : std::string()));
    }

    // Then each box score is written as soon as it is made, so memory stays flat however many games are given.
    BoxScoreReport report;
    // The report and the page string are reused across games, and the page is cleared before each
    // one.
    std::string page;
    for (const std::string& path : options.games) {
        auto game = std::make_unique<Game>();
        if (const FileResult result = LoadGame(*game, path); !result)
            throw std::runtime_error(faultOf(path, result.error));
        page.clear();
        if (conventional) {
            // The conventional form is text made straight from the game, without BoxScoreReport.
            page = ConventionalBoxScoreText(*game, settings);
        } else {
            report.build(*game, settings);
            WriteBoxScorePage(page, report, form, settings, PageMode{}, now);
        }
        if (options.outDir.empty()) {
            out << page;
            continue;
        }
        // A report is made again from its game at will: replaced in one step, but not forced to disk one by one.
        const std::string target = targetOf(options, path, extension);
        if (const FileResult result = writeFileSafely(target, page, Durability::Atomic); !result)
            throw std::runtime_error(faultOf(target, result.error));
    }
    // Printed pages are flushed once, after the last game.
    out.flush();
}

} // namespace

// The options live in a shared_ptr captured by the action, so the values CLI11 writes at parse
// time outlive this call. out is held by reference and must outlive the action.
std::pair<CLI::App*, std::function<void()>> addBoxScoreCommand(CLI::App& app, std::ostream& out)
{
    auto* sub = app.add_subcommand("boxscore", "Box score of each game file, as text, an HTML page or comma-separated "
                                               "values");
    auto options = std::make_shared<BoxScoreOptions>();
    sub->add_option("GAME", options->games, "Game files (.gam)")->required();
    sub->add_option("--format", options->format, "text (default), html or csv")
        ->check(CLI::IsMember({"text", "html", "csv"}));
    sub->add_option("--form", options->form,
                    "standard (default), or conventional: batters in batting order with substitutes under the "
                    "player they replaced, pitchers in the order they pitched, innings in thirds (text only)")
        ->check(CLI::IsMember({"standard", "conventional"}));
    sub->add_option("--out", options->outDir,
                    "Write one file per game into DIR, named after the game file (.txt, .htm or .csv) instead of "
                    "printing");
    return {sub, [options, &out] { runBoxScore(*options, out); }};
}

} // namespace tallyvane::cli
