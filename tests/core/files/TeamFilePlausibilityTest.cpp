// A file without the version 2.0 tag is announced as a version 1.7 team only when it looks like one.

#include "FilesTestSupport.h"
#include "ScriptedPrompter.h"
#include "files/TeamFile.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyvane {
namespace {

using testing::bytesOf;
using testing::dataFile;
using testing::readFile;
using testing::ScriptedPrompter;

// Only a valid version 1.7 team gets a message. The other inputs fail with an error phrase and no
// message at all.
TEST(TeamFilePlausibility, OnlyAPlausibleOldTeamIsAnnouncedAndEverythingElseIsRefusedSilently)
{
    const std::string old = readFile(dataFile("files/team-v17.tem"));
    // Filling bytes 80 to 104 with 'N' leaves the team name with no terminator in its field.
    std::string noTerminator = old;
    for (std::size_t i = 80; i < 105; ++i)
        noTerminator[i] = 'N'; // the team name runs over its field
    std::string text;
    // At least 400 bytes of comma-separated text, long enough that length alone does not refuse
    // it.
    while (text.size() < 400)
        text += "Date,Time,Event,Home,Visitor,Field,Note\n";
    struct Case
    {
        const char* what;
        std::string data;
        bool read;
        const char* expectedInMessage;
    } cases[] = {
        {"version 1.7 team", old, true, ""},
        {"a comma-separated text", text, false, "not a team file: no version 2.0 tag, and no version 1.7 file path"},
        {"a name without its end", noTerminator, false, "no version 1.7 team name at offset 80"},
        {"an empty schedule", std::string(12, '\0'), false, "truncated: needs 163 bytes for version 1.7 team block"},
        {"players missing", old.substr(0, old.size() - 1), false, "roster count 2 needs 70 bytes"},
    };
    // The single message for the valid case is the conversion notice. Refused cases are checked by
    // a phrase in r.error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter prompter;
        Team team;
        const FileResult r = readTeamBytes(bytesOf(c.data), team, "x.tem", &prompter);
        EXPECT_EQ(r.ok, c.read) << r.error;
        EXPECT_EQ(prompter.messages().size(), c.read ? 1u : 0u);
        // The expected phrases give the offsets and byte counts the reader checks: 163 bytes for
        // the old team block, and 70 bytes for two players.
        if (!c.read) {
            EXPECT_NE(r.error.find(c.expectedInMessage), std::string::npos) << r.error;
        }
    }
}

} // namespace
} // namespace tallyvane
