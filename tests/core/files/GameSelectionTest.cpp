/*
 * Tests file listing and game selection. orderFileList and listFolder build the entries of a file
 * picker, and gameFileHeading reads the team names from the start of a game file. GameSelection
 * collects the chosen game paths, keeps the clubs they name, and returns a refusal with caption,
 * text and icon for each choice or confirmation it will not accept. Game files are written through
 * SaveGame into a temporary folder owned by the fixture.
 */
#include "files/GameSelection.h"

#include "files/GameFile.h"

#include "FilesTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace tallyvane {

// Lets googletest print entries in failure messages. It sits in the type's namespace so
// argument-dependent lookup finds it.
void PrintTo(const FileListEntry& e, std::ostream* os)
{
    *os << (e.kind == FileListEntry::File ? "file " : "folder ") << e.text;
}

} // namespace tallyvane

namespace tallyvane::testing {
namespace {

// A file entry shows its name unchanged; a folder entry shows it in brackets, the way listFolder
// builds them.
FileListEntry file(const char* name)
{
    return {name, name, FileListEntry::File};
}

FileListEntry folder(const char* name)
{
    return {std::string("[") + name + "]", name, FileListEntry::Folder};
}

TEST(FileList, FilesByTheirBytesThenFoldersEvenWhenAFileNameLooksLikeAFolder)
{
    std::vector<FileListEntry> entries = {file("b.gam"), file("B.gam"), file("a.gam"),  folder(".."),
                                          folder("zz"),  folder("Aa"),  file("[x].gam")};
    // Files sort by raw byte value, so "B" (0x42) and "[" (0x5B) come before "a" (0x61). Folders
    // follow in the same order, with ".." first. "[x].gam" stays among the files even though its
    // text looks like a folder's.
    orderFileList(entries);
    EXPECT_EQ(entries, (std::vector<FileListEntry>{file("B.gam"), file("[x].gam"), file("a.gam"), file("b.gam"),
                                                   folder(".."), folder("Aa"), folder("zz")}));

    TempDir dir;
    for (const char* name : {"b.gam", "B.GAM", "a.gam", "[x].gam", "notes.txt", ".hidden.gam"})
        writeFile(dir.file(name), "x");
    for (const char* name : {"zz", "Aa", "folder.gam"})
        std::filesystem::create_directory(dir.file(name));
    // The listing adds a ".." entry and matches ".gam" in any case. It leaves out "notes.txt" and
    // the dot-led ".hidden.gam", and lists "folder.gam" as a folder because it is a directory.
    EXPECT_EQ(listFolder(dir.path(), ".gam"),
              (std::vector<FileListEntry>{file("B.GAM"), file("[x].gam"), file("a.gam"), file("b.gam"), folder(".."),
                                          folder("Aa"), folder("folder.gam"), folder("zz")}));
}

class Selection : public ::testing::Test
{
protected:
    // Saves a fresh game whose header names the two clubs and returns its path. Later checks rely
    // on that save having succeeded.
    std::string game(const char* name, const char* visitors, const char* home)
    {
        Game g;
        setText(g.header.visitingTeamName, visitors);
        setText(g.header.homeTeamName, home);
        const std::string path = m_dir.file(name);
        EXPECT_TRUE(SaveGame(g, path).ok);
        return path;
    }
    TempDir m_dir;
};

TEST_F(Selection, HeadingsComeFromTheFirstBytesOfTheFile)
{
    // The heading reads visitors, "vs", then home.
    EXPECT_EQ(gameFileHeading(game("g.gam", "Owls", "Larks")), "Owls\nvs\nLarks");
    // An older file holds the names at the same places, without the version tag.
    std::string old(195, '\0');
    // In the older layout the home name sits at 125 and the visitors' at 150, and the heading adds
    // a line naming the format.
    std::memcpy(old.data() + 125, "Hawks", 5);
    std::memcpy(old.data() + 150, "Crows", 5);
    writeFile(m_dir.file("old.gam"), old);
    EXPECT_EQ(gameFileHeading(m_dir.file("old.gam")), "Crows\nvs\nHawks\n(Version 1.7 Format)");
    // Files too short to hold the names, missing files and folders give no heading.
    writeFile(m_dir.file("short.gam"), "ab");
    EXPECT_EQ(gameFileHeading(m_dir.file("short.gam")), std::nullopt);
    EXPECT_EQ(gameFileHeading(m_dir.file("missing.gam")), std::nullopt);
    EXPECT_EQ(gameFileHeading(m_dir.path().string()), std::nullopt) << "a folder is not read";
}

TEST_F(Selection, ChoosingAndRemovingGamesKeepsTheClubsTheyName)
{
    GameSelection s;
    const std::string first = game("1.gam", "Owls", "Larks");
    const std::string second = game("2.gam", "Owls", "Hawks");
    const std::string self = game("3.gam", "Wrens", "Wrens");
    // select returns no refusal on success, and choosing the same path again adds nothing.
    EXPECT_EQ(s.select(first), std::nullopt);
    EXPECT_EQ(s.select(first), std::nullopt) << "chosen twice, listed once";
    EXPECT_EQ(s.select(second), std::nullopt);
    EXPECT_EQ(s.select(self), std::nullopt);
    EXPECT_EQ(s.games(), (std::vector<std::string>{first, second, self}));
    // Clubs keep first-seen order, with each game's home club before its visitors. A club named
    // twice, as in the Wrens' game, is kept once.
    EXPECT_EQ(s.clubs(), (std::vector<std::string>{"Larks", "Owls", "Hawks", "Wrens"}));

    s.remove(0); // the only game of the Larks; the Owls still play in the second
    EXPECT_EQ(s.clubs(), (std::vector<std::string>{"Owls", "Hawks", "Wrens"}));
    // Removing the Wrens' game drops the only club it named.
    s.remove(1);
    EXPECT_EQ(s.clubs(), (std::vector<std::string>{"Owls", "Hawks"}));
    // An index past the end of the list changes nothing.
    s.remove(7);
    EXPECT_EQ(s.games(), std::vector<std::string>{second});
}

TEST_F(Selection, RefusalsSayWhy)
{
    GameSelection s;
    std::string old(400, '\0');
    writeFile(m_dir.file("old.gam"), old);
    struct Case
    {
        std::string path;
        std::string caption;
        std::string textStart;
    };
    // A file without the version 2.0 tag is refused as needing conversion, while a missing file
    // and a folder are refused as unreadable. Each refusal text starts with the path.
    const Case cases[] = {
        {m_dir.file("old.gam"), "Incompatible Game Format",
         m_dir.file("old.gam") + "\n\nCannot use Game until Converted to 2.0 Format\n(See Help File)"},
        {m_dir.file("missing.gam"), "Cannot Open", m_dir.file("missing.gam") + "\n\nThis game file cannot be read"},
        {m_dir.path().string(), "Cannot Open", m_dir.path().string() + "\n\nThis game file cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto refusal = s.select(c.path);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->caption, c.caption);
        EXPECT_EQ(refusal->text.rfind(c.textStart, 0), 0u) << refusal->text;
        EXPECT_EQ(refusal->icon, Icon::Warning);
    }
    EXPECT_TRUE(s.games().empty());

    // With no games chosen, confirm refuses whatever it is asked. Once a game is chosen, the later
    // cases show that the first argument asks for a club and the second says whether one is
    // chosen.
    EXPECT_EQ(s.confirm(true, true)->text, "Must Select at least one Game to Analyze");
    EXPECT_EQ(s.confirm(false, false)->caption, "No Game Selected");
    EXPECT_EQ(s.select(game("g.gam", "Owls", "Larks")), std::nullopt);
    EXPECT_EQ(s.confirm(true, false)->text, "You Must Choose a Team Name or \"All Teams\"");
    EXPECT_EQ(s.confirm(true, false)->caption, "No Team Selected");
    EXPECT_EQ(s.confirm(false, false), std::nullopt) << "the plots need no club";
    EXPECT_EQ(s.confirm(true, true), std::nullopt);
}

TEST_F(Selection, TheThousandAndFirstGameIsRefused)
{
    GameSelection s;
    const std::string path = game("g.gam", "Owls", "Larks");
    // Each game is chosen through its own symbolic link, so the paths differ though the file is
    // the same, and the count grows to kMaxSelectedGames.
    for (std::size_t i = 0; i < kMaxSelectedGames; ++i) {
        const std::string link = m_dir.file("link" + std::to_string(i) + ".gam");
        std::filesystem::create_symlink(path, link);
        ASSERT_EQ(s.select(link), std::nullopt) << i;
    }
    const std::string last = m_dir.file("last.gam");
    std::filesystem::create_symlink(path, last);
    // The next choice is refused, and the list keeps its size.
    const auto refusal = s.select(last);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->caption, "Too Many Games");
    EXPECT_EQ(s.games().size(), kMaxSelectedGames);
}

} // namespace
} // namespace tallyvane::testing
