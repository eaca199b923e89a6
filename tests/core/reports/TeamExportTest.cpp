/*
 * Checks the team export: how a save name and file type pick the path and format, the
 * comma-separated roster text, and the HTML roster page with and without its page head, including
 * escaping of the team name. Every test starts from sampleTeam, whose two players carry the edge
 * cases the expected texts rely on.
 */
#include "reports/TeamExport.h"

#include "model/Vocabulary.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

// One player has uniform -1, which both exports print as "00", and the other has a name with a
// comma, which the CSV must quote; the pitcher's batsRight of 0 shows as "LH".
Team sampleTeam()
{
    Team team;
    setText(team.name, "Hawks");
    setText(team.coach, "Lee");
    setText(team.manager, "Kim");
    PLAYER a;
    setText(a.name, "Ann Ray");
    a.uniform = -1;
    a.position = pos::ShortStop;
    a.battingOrder = 1;
    PLAYER b;
    setText(b.name, "Bo, Jr.");
    b.uniform = 7;
    b.position = pos::Pitcher;
    b.battingOrder = 0;
    b.batsRight = 0;
    AddRosterPlayer(team, a, {});
    AddRosterPlayer(team, b, {});
    return team;
}

// As the cases show, a name with no extension gets one from the type (0 team file, 1 CSV, 2 HTML).
// A name that already has one keeps its path unchanged. The kind then follows an HTML extension;
// otherwise it follows the type, so "hawks.tem" with type 1 stays ".tem" but is written as CSV.
// Only the last extension counts, so "a.htm.bak" is a team file.
TEST(TeamExport, SaveTargetByNameAndType)
{
    struct Case
    {
        const char* name;
        int type;
        const char* path;
        TeamFileKind kind;
    } cases[] = {
        {"hawks", 0, "hawks.tem", TeamFileKind::TeamFile},     {"hawks", 1, "hawks.csv", TeamFileKind::Csv},
        {"hawks", 2, "hawks.htm", TeamFileKind::Html},         {"hawks.html", 0, "hawks.html", TeamFileKind::Html},
        {"hawks.tem", 1, "hawks.tem", TeamFileKind::Csv},      {"my.team", 0, "my.team", TeamFileKind::TeamFile},
        {"a.htm.bak", 0, "a.htm.bak", TeamFileKind::TeamFile},
    };
    for (const auto& c : cases) {
        const TeamSaveTarget t = TeamSaveTargetFor(c.name, c.type);
        EXPECT_EQ(t.path, c.path) << c.name;
        EXPECT_EQ(t.kind, c.kind) << c.name << " type " << c.type;
    }
}

// The whole text is compared. The header lines come before the column row, the "00" uniform is not
// quoted, and the name holding a comma is.
TEST(TeamExport, CommaSeparatedRoster)
{
    EXPECT_EQ(TeamCsvText(sampleTeam(), true), "Hawks\n"
                                               "Manager,Kim,Coach,Lee\n"
                                               "#,Name,Pos,BO,Bats,Throws\n"
                                               "00,Ann Ray,Short Stop,1,RH,RH\n"
                                               "7,\"Bo, Jr.\",Pitcher,0,LH,RH\n");
}

// Not appending gives a full page that opens with the HTML head. Appending starts straight at a
// new table but still closes body and document. The two roster rows get different background
// colours, and the footer shows the page time with a two-digit day and a blank-padded hour.
TEST(TeamExport, HtmlRosterWithHeadUnlessAppending)
{
    Settings s;
    s.htmlFontFaceName = "Variable Width";
    const PageTime when{2026, 7, 3, 9, 5, 7};
    const std::string page = TeamHtmlText(sampleTeam(), s, false, when);
    EXPECT_EQ(
        page.rfind(
            "<HTML><HEAD><TITLE>Quarnel Tallyvane Hawks</TITLE><meta charset=\"utf-8\"></HEAD><BODY BGCOLOR=FDFFDF>",
            0),
        0u);
    EXPECT_NE(page.find("\n\t<th colspan=6 bgcolor=F9FAD6><font color=000000 size=3>Hawks</font></th>\n"),
              std::string::npos);
    EXPECT_NE(page.find("<b><font color=000000 size=3>Manager :</font></b><font color=000000 size=3>&nbsp;Kim</font>"),
              std::string::npos);
    EXPECT_NE(page.find("\n\t<tr bgcolor=FFFFFF><td align=center><font color=000000 size=3>00</font></td>"),
              std::string::npos);
    EXPECT_NE(page.find("\n\t<tr bgcolor=EEEEEE><td align=center><font color=000000 size=3>7</font></td>"),
              std::string::npos);
    EXPECT_NE(page.find("Bo, Jr."), std::string::npos);
    EXPECT_NE(page.find(" on 7/03/2026 at  9:05:07</font>\n</BODY></HTML>"), std::string::npos);

    const std::string appended = TeamHtmlText(sampleTeam(), s, true, when);
    EXPECT_EQ(appended.rfind("\n<TABLE CELLPADDING=3 CELLSPACING=0 BORDER=1 WIDTH=600>\n", 0), 0u);
    EXPECT_NE(appended.find("</BODY></HTML>"), std::string::npos);
}

// Only the team name holds markup. So a raw "<b>&Co" anywhere in the page would come from it, and
// the expected text has "<", ">" and "&" each replaced by its entity.
TEST(TeamExport, HtmlEscapesNames)
{
    Team team = sampleTeam();
    setText(team.name, "<b>&Co");
    const std::string page = TeamHtmlText(team, Settings{}, true, PageTime{});
    EXPECT_EQ(page.find("<b>&Co"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;&amp;Co"), std::string::npos);
}

} // namespace
} // namespace tallyvane
