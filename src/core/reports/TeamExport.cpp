/*
 * Builds what the team dialog saves: the target path and file kind worked out from a chosen name
 * and save type, and the roster as comma-separated or HTML text. Both texts read the team's
 * fixed-size text fields through the html and csv helpers, which convert them to UTF-8 and escape
 * them. Each text lays out the team name, the manager and coach, a heading line, and one line per
 * player.
 */
#include "reports/TeamExport.h"

#include "model/TextCodec.h"
#include "model/Vocabulary.h"

namespace tallyvane {

namespace {

std::string handText(uint8_t right)
{
    // Any nonzero flag reads as right-handed.
    return right ? "RH" : "LH";
}

template <std::size_t N>
std::string html(const char (&field)[N])
{
    return htmlEscape(fieldUtf8(field));
}

template <std::size_t N>
std::string csv(const char (&field)[N])
{
    return csvField(fieldUtf8(field));
}

} // namespace

TeamSaveTarget TeamSaveTargetFor(const std::string& chosenName, int typeIndex)
{
    static const char* const extensions[] = {".tem", ".csv", ".htm"};
    TeamSaveTarget target;
    target.path = chosenName;
    // A type index outside 0 to 2 counts as the team file.
    const int type = typeIndex >= 0 && typeIndex <= 2 ? typeIndex : 0;
    // The extension is added only when the path holds no '.' anywhere. Example: "roster" saved as
    // type 1 becomes "roster.csv".
    if (target.path.find('.') == std::string::npos)
        target.path += extensions[type];
    // The kind check looks at the last five characters, or the whole path if it is shorter.
    // "roster.html" ends in ".html", which holds "htm", so it is HTML whatever type was chosen.
    const std::string tail = target.path.size() > 5 ? target.path.substr(target.path.size() - 5) : target.path;
    if (type == 2 || tail.find("htm") != std::string::npos)
        target.kind = TeamFileKind::Html;
    else if (type == 0)
        target.kind = TeamFileKind::TeamFile;
    else
        target.kind = TeamFileKind::Csv;
    return target;
}

std::string TeamCsvText(const Team& team, bool appending)
{
    // Appended text starts without the byte order mark, which goes only at the start of the file.
    std::string out = appending ? "" : std::string(kUtf8ByteOrderMark);
    out += csv(team.name) + "\n";
    out += "Manager," + csv(team.manager) + ",Coach," + csv(team.coach) + "\n";
    out += "#,Name,Pos,BO,Bats,Throws\n";
    for (const auto& p : team.players) {
        // The fields are copied into int32_t locals so that %d and the helpers receive plain
        // integers.
        const int32_t uniform = p.uniform, position = p.position, order = p.battingOrder;
        out += formatText("%s,%s,%s,%d,%s,%s\n", uniformText(uniform).c_str(), csv(p.name).c_str(),
                          PositionName(position).c_str(), order, handText(p.batsRight).c_str(),
                          handText(p.throwsRight).c_str());
    }
    return out;
}

std::string TeamHtmlText(const Team& team, const Settings& s, bool appending, const PageTime& now)
{
    const FontTags tags = HtmlFontTags(s);
    const std::string header = HtmlColorText(s.htmlHeaderColor);
    const char* h = tags.header.c_str();
    const char* b = tags.body.c_str();
    const char* c = tags.close.c_str();
    std::string out;
    if (!appending)
        WritePageHead(out, s, fieldUtf8(team.name), PageMode{});
    out += "\n<TABLE CELLPADDING=3 CELLSPACING=0 BORDER=1 WIDTH=600>\n";
    out += formatText("\n\t<th colspan=%d bgcolor=%s>%s%s%s</th>\n", 6, header.c_str(), h, html(team.name).c_str(), c);
    out += formatText("\n\t<tr bgcolor=%s><td colspan=6 align=left><b>%sManager :%s</b>%s&nbsp;%s%s</td>",
                      header.c_str(), h, c, h, html(team.manager).c_str(), c);
    out += formatText("\n\t<tr bgcolor=%s><td colspan=6 align=left><b>%sCoach :%s</b>%s&nbsp;%s%s</td>", header.c_str(),
                      h, c, h, html(team.coach).c_str(), c);
    out += formatText("\n\t<tr bgcolor=%s><td align=center><b>%s#%s</b></td><td align=center width=250><b>%sName%s"
                      "</b></td><td align=center><b>%sPos%s</b></td><td align=center><b>%sBO%s</b></td><td "
                      "align=center><b>%sBats%s</b></td><td align=center><b>%sThrows%s</b></td></tr>\n",
                      header.c_str(), h, c, h, c, h, c, h, c, h, c, h, c);
    // The row counter is passed to htmlRowColor to pick the colour of each player's line.
    long long row = 0;
    for (const auto& p : team.players) {
        const int32_t uniform = p.uniform, position = p.position, order = p.battingOrder;
        const std::string color = HtmlColorText(htmlRowColor(s, row));
        out += formatText("\n\t<tr bgcolor=%s><td align=center>%s%s%s</td><td align=left>%s%s%s</td><td "
                          "align=left>%s%s%s</td><td align=center>%s%d%s</td><td align=center>%s%s%s</td><td "
                          "align=center>%s%s%s</td></tr>",
                          color.c_str(), b, uniformText(uniform).c_str(), c, b, html(p.name).c_str(), c, b,
                          PositionName(position).c_str(), c, b, order, c, b, handText(p.batsRight).c_str(), c, b,
                          handText(p.throwsRight).c_str(), c);
        ++row;
    }
    WritePageFooter(out, PageMode{}, now);
    return out;
}

} // namespace tallyvane
