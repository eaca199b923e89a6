/*
 * Holds the rules of choosing games for an analysis. listFolder builds the ordered file list.
 * readClubNames takes the two club names from a file's first bytes only, which both the heading
 * and select use. GameSelection keeps m_games and m_names side by side at the same index, and
 * m_clubs as the distinct clubs they name in first-seen order. remove keeps that in step by
 * dropping a club only when no remaining game names it.
 */
#include "files/GameSelection.h"

#include "files/SaveFile.h"
#include "files/TeamFile.h"
#include "model/Records.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace tallyvane {

namespace {

// Where the two club names lie in a game file's header: after the version tag in a version 2.0 file, at the
// start in an older one (which holds 29 bytes for the visitors).
constexpr std::size_t kHomeName = 125;
// These offsets count from the header's start; in a version 2.0 file the 4-byte tag comes first.
constexpr std::size_t kVisitorsName = 150;
constexpr std::size_t kNameBytes = 25;
constexpr std::size_t kOldVisitorsBytes = 29;
constexpr std::size_t kVisitorsBytes = sizeof(GAME_HEADER::visitingTeamName);
constexpr std::size_t kTag = 4;

// Case is folded for A to Z only; other bytes must match exactly. "GAME.GAM" ends with ".gam".
bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    if (text.size() < end.size())
        return false;
    return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()), [](char a, char b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

// A fixed field's text: up to its terminator, through the codec.
std::string fieldText(std::string_view bytes, std::size_t offset, std::size_t size)
{
    const std::string_view field = bytes.substr(offset, size);
    // find gives npos when there is no zero, and min then keeps the whole field; "Cubs\0\0..."
    // decodes just "Cubs".
    return decodeText(field.substr(0, std::min(field.find('\0'), field.size())));
}

struct ClubNames
{
    bool version2 = false;
    std::string home;
    std::string visitors;
};

std::optional<ClubNames> readClubNames(const std::string& path)
{
    std::string head;
    // Only enough bytes for the longer version 2.0 layout are read; an older file needs fewer.
    if (!readFileHead(path, head, kTag + kVisitorsName + kVisitorsBytes))
        return std::nullopt;
    ClubNames names;
    int32_t tag = 0;
    // A head shorter than four bytes leaves tag at 0 and is treated as an older file.
    if (head.size() >= kTag)
        std::memcpy(&tag, head.data(), kTag);
    names.version2 = head.size() >= kTag && tag == kVersion2Tag;
    const std::size_t start = names.version2 ? kTag : 0;
    const std::size_t visitorsBytes = names.version2 ? kVisitorsBytes : kOldVisitorsBytes;
    // A head too short for its own layout's visiting-club field is refused.
    if (head.size() < start + kVisitorsName + visitorsBytes)
        return std::nullopt;
    const std::string_view bytes(head);
    names.home = fieldText(bytes, start + kHomeName, kNameBytes);
    names.visitors = fieldText(bytes, start + kVisitorsName, visitorsBytes);
    return names;
}

} // namespace

void orderFileList(std::vector<FileListEntry>& entries)
{
    // Selection sort: entry j replaces the chosen one when j is a file and the chosen one a
    // folder, or when both are the same kind and j's text is smaller in byte order.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t chosen = i;
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const FileListEntry& a = entries[j];
            const FileListEntry& b = entries[chosen];
            if (a.kind != b.kind ? a.kind == FileListEntry::File : a.text < b.text)
                chosen = j;
        }
        if (chosen != i)
            std::swap(entries[i], entries[chosen]);
    }
}

std::vector<FileListEntry> listFolder(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<FileListEntry> files;
    std::vector<FileListEntry> folders;
    std::error_code ec;
    // A listing error ends the walk quietly, keeping the entries gathered so far; a folder that
    // cannot be opened gives an empty list (plus "..").
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The directory iterator never yields "." or "..", so ".." is added separately below.
        if (name.empty() || name[0] == '.')
            continue;
        // An entry whose kind cannot be read counts as neither folder nor file and is left out.
        std::error_code kindError;
        if (it->is_directory(kindError))
            folders.push_back({"[" + name + "]", name, FileListEntry::Folder});
        else if (it->is_regular_file(kindError) && endsWithIgnoringCase(name, extension))
            files.push_back({name, name, FileListEntry::File});
    }
    // No ".." at the root ("/") or for a path without a parent, such as a bare relative name
    // "games".
    if (folder.has_parent_path() && folder != folder.root_path())
        folders.push_back({"[..]", "..", FileListEntry::Folder});
    // Folders are appended after files, and the sort below sets the final order.
    files.insert(files.end(), folders.begin(), folders.end());
    orderFileList(files);
    return files;
}

std::optional<std::string> gameFileHeading(const std::string& path)
{
    const std::optional<ClubNames> names = readClubNames(path);
    if (!names)
        return std::nullopt;
    return names->visitors + "\nvs\n" + names->home + (names->version2 ? "" : "\n(Version 1.7 Format)");
}

std::optional<Message> GameSelection::select(const std::string& path)
{
    // A path already chosen is ignored without a message.
    if (std::find(m_games.begin(), m_games.end(), path) != m_games.end())
        return std::nullopt;
    const std::optional<ClubNames> names = readClubNames(path);
    if (!names) {
        std::string head;
        // Reading one byte tells the two refusals apart: if it succeeds, the file is readable but
        // too short; otherwise the read error is shown.
        const FileResult read = readFileHead(path, head, 1);
        return Message{path + "\n\nThis game file cannot be read" +
                           (read ? std::string(": it is too short.") : "\n" + read.error),
                       "Cannot Open", Icon::Warning, Buttons::Ok};
    }
    if (!names->version2)
        return Message{path + "\n\nCannot use Game until Converted to 2.0 Format\n(See Help File)",
                       "Incompatible Game Format", Icon::Warning, Buttons::Ok};
    // The limit is checked after the format checks, so an older or unreadable file gets its own
    // message even when the selection is full.
    if (m_games.size() >= kMaxSelectedGames)
        return Message{"At most " + std::to_string(kMaxSelectedGames) +
                           " games can be analyzed at once; remove a game before adding another.",
                       "Too Many Games", Icon::Warning, Buttons::Ok};
    // m_games and m_names grow together so that index i names the same game in both.
    m_games.push_back(path);
    m_names.push_back({names->home, names->visitors});
    // Home is added before visitors, and each club only once.
    for (const std::string* club : {&names->home, &names->visitors})
        if (std::find(m_clubs.begin(), m_clubs.end(), *club) == m_clubs.end())
            m_clubs.push_back(*club);
    return std::nullopt;
}

void GameSelection::remove(std::size_t index)
{
    if (index >= m_games.size())
        return;
    // Copied before the erase, which would otherwise invalidate the reference.
    const Chosen gone = m_names[index];
    m_games.erase(m_games.begin() + static_cast<std::ptrdiff_t>(index));
    m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(index));
    // A club is dropped only when no remaining game names it as home or visitors. If both names
    // are the same club, the second pass finds nothing left to remove.
    for (const std::string* club : {&gone.home, &gone.visitors}) {
        const bool named = std::any_of(m_names.begin(), m_names.end(),
                                       [&](const Chosen& c) { return c.home == *club || c.visitors == *club; });
        if (!named)
            m_clubs.erase(std::remove(m_clubs.begin(), m_clubs.end(), *club), m_clubs.end());
    }
}

std::optional<Message> GameSelection::confirm(bool needsClub, bool clubChosen) const
{
    // An empty selection is refused before the club is looked at.
    if (m_games.empty())
        return Message{"Must Select at least one Game to Analyze", "No Game Selected", Icon::Warning, Buttons::Ok};
    if (needsClub && !clubChosen)
        return Message{"You Must Choose a Team Name or \"All Teams\"", "No Team Selected", Icon::Warning, Buttons::Ok};
    return std::nullopt;
}

} // namespace tallyvane
