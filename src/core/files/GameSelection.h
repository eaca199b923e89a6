#pragma once

// Choosing the games of an analysis (statistics, spray chart, pitching plots): the folder's file list, the heading
// a game file shows when it is selected, and the chosen games with the clubs they name. Every rule and message of
// the selection dialog is here; the dialog shows the lists and hands over the user's clicks.

#include "model/Prompter.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// An entry of a folder's file list: a file matching the pattern, or a folder shown as "[name]" (".." included).
// The kind is kept beside the text, so a file named "[x].gam" stays a file.
struct FileListEntry
{
    enum Kind
    {
        File,
        Folder
    };
    std::string text; // as the list shows it
    std::string name; // the name in the folder
    Kind kind = File;

    bool operator==(const FileListEntry&) const = default;
};

// The list's order: the files, then the folders, each by their bytes (capitals before small letters; "[..]" first
// of the folders).
void orderFileList(std::vector<FileListEntry>& entries);
// The files of folder whose name ends with extension (".gam", any case), then its folders with "..", ordered.
// Hidden entries ("." first) other than ".." are left out.
std::vector<FileListEntry> listFolder(const std::filesystem::path& folder, std::string_view extension);

// What the list shows above itself for a selected game file, read from the file's first bytes only: "%s\nvs\n%s"
// of the visiting and the home club, with "\n(Version 1.7 Format)" for an older file; nullopt when the file
// cannot be read or is too short.
std::optional<std::string> gameFileHeading(const std::string& path);

inline constexpr std::size_t kMaxSelectedGames = 1000;

class GameSelection
{
public:
    // The chosen games, full paths in the order chosen.
    const std::vector<std::string>& games() const { return m_games; }
    // The clubs the chosen games name, each once, in the order they came (the dialog lists "All Teams" first).
    const std::vector<std::string>& clubs() const { return m_clubs; }

    // "&S" on a file: adds it unless it is there already. A refusal is the message to show (nothing added): an
    // older file, a file that cannot be read, the 1001st game.
    std::optional<Message> select(const std::string& path);
    // "&R": the chosen game at index goes, and each club no remaining game names.
    void remove(std::size_t index);
    // "&OK": a refusal when no game is chosen or, for the statistics (needsClub), no club.
    std::optional<Message> confirm(bool needsClub, bool clubChosen) const;

private:
    struct Chosen
    {
        std::string home;
        std::string visitors;
    };
    std::vector<std::string> m_games;
    std::vector<Chosen> m_names;
    std::vector<std::string> m_clubs;
};

} // namespace tallyvane
