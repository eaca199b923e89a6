/*
 * Builds the comma-separated and HTML exports of a schedule and of a team's address list. Each
 * stored text field is decoded with fieldUtf8, then quoted with csvField or escaped with
 * htmlEscape through the csv and html helpers. With appending, the byte order mark or page head is
 * left out so the text can follow an earlier export. The header row, and in HTML the table and
 * footer, are still written. Address rows pair each player with the personal info at the same
 * index.
 */
#include "reports/ScheduleExport.h"

#include "model/Calendar.h"
#include "model/TextCodec.h"

#include <array>

namespace tallyvane {

namespace {

// N is taken from the field's declared array size, so only fixed-size char fields fit here.
template <std::size_t N>
std::string csv(const char (&field)[N])
{
    return csvField(fieldUtf8(field));
}

template <std::size_t N>
std::string html(const char (&field)[N])
{
    return htmlEscape(fieldUtf8(field));
}

std::string birthdayText(const PERSONAL_INFO& info)
{
    // The three stored parts go to DateText as they are.
    return DateText(CalendarDate{info.birthYear, info.birthMonth, info.birthDay});
}

const PERSONAL_INFO& infoOf(const Team& team, std::size_t i)
{
    // One value-initialized record is shared by every call. It is returned for players past the
    // end of personalInfo, so their columns come out blank.
    static const PERSONAL_INFO empty{};
    return i < team.personalInfo.size() ? team.personalInfo[i] : empty;
}

} // namespace

std::string ScheduleCsvText(const Schedule& schedule, bool appending)
{
    // The byte order mark comes only at the start of a new text.
    std::string out = appending ? "" : std::string(kUtf8ByteOrderMark);
    out += "Date,Time,Event,Home,Visitor,Field,Note";
    for (const SCHEDULE_EVENT& e : schedule.events) {
        // Each row starts with its own line end, so the text never ends with one. Date, time and
        // event name are quoted too.
        out += "\n" + csvField(EventDateText(e)) + "," + csvField(EventTimeFieldText(e)) + "," +
               csvField(EventTypeName(e.eventType)) + "," + csv(e.homeName) + "," + csv(e.visitorName) + "," +
               csv(e.field) + "," + csv(e.note);
    }
    return out;
}

std::string ScheduleHtmlText(const Schedule& schedule, const Settings& s, bool appending, const PageTime& now)
{
    const FontTags tags = HtmlFontTags(s);
    const std::string header = HtmlColorText(s.htmlHeaderColor);
    // h, b and c point into tags, which lives until the function returns, so they stay valid for
    // every formatText below.
    const char* h = tags.header.c_str();
    const char* b = tags.body.c_str();
    const char* c = tags.close.c_str();
    std::string out;
    if (!appending)
        WritePageHead(out, s, "Schedule", PageMode{});
    out += "\n<TABLE CELLPADDING=1 CELLSPACING=0 BORDER=1 WIDTH=1250>\n";
    // Seven header cells, each wrapped in the header font tags, on the header color.
    out += formatText("\n\t<tr bgcolor=%s>\n\t\t<td align=center>%sDate%s</td>\n\t\t<td align=center>%sTime%s</td>"
                      "\n\t\t<td align=center>%sEvent%s</td>\n\t\t<td align=center>%sHome%s</td>\n\t\t<td "
                      "align=center>%sVisitor%s</td>\n\t\t<td align=center>%sField%s</td>\n\t\t<td "
                      "align=center>%sNote%s</td></tr>\n",
                      header.c_str(), h, c, h, c, h, c, h, c, h, c, h, c, h, c);
    // Counts rows from 0; htmlRowColor picks each row's color from it.
    long long row = 0;
    for (const SCHEDULE_EVENT& e : schedule.events) {
        out += formatText("\n\t<tr bgcolor=%s>", HtmlColorText(htmlRowColor(s, row)).c_str());
        const std::array<std::string, 7> values = {htmlEscape(EventDateText(e)),
                                                   htmlEscape(EventTimeFieldText(e)),
                                                   htmlEscape(EventTypeName(e.eventType)),
                                                   html(e.homeName),
                                                   html(e.visitorName),
                                                   html(e.field),
                                                   html(e.note)};
        for (const std::string& value : values)
            out += formatText("\n\t\t<td align=center>%s&nbsp;%s&nbsp;%s</td>", b, value.c_str(), c);
        out += "\n\t\t</tr>\n";
        ++row;
    }
    WritePageFooter(out, PageMode{}, now);
    return out;
}

std::string AddressListCsvText(const Team& team, bool appending)
{
    std::string out = appending ? "" : std::string(kUtf8ByteOrderMark);
    out += "Name,Phone,Birthday,Address,City,State,Zip,e-mail,Note";
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        const PERSONAL_INFO& p = infoOf(team, i);
        out += "\n" + csv(team.players[i].name) + "," + csv(p.phone) + "," + csvField(birthdayText(p)) + "," +
               csv(p.address) + "," + csv(p.city) + "," + csv(p.state) + "," + csv(p.zip) + "," + csv(p.email) + "," +
               csv(p.note);
    }
    return out;
}

std::string AddressListHtmlText(const Team& team, const Settings& s, bool appending, const PageTime& now)
{
    const FontTags tags = HtmlFontTags(s);
    const std::string header = HtmlColorText(s.htmlHeaderColor);
    const char* h = tags.header.c_str();
    const char* b = tags.body.c_str();
    const char* c = tags.close.c_str();
    std::string out;
    if (!appending)
        WritePageHead(out, s, "Address/Phone List", PageMode{});
    out += "\n<TABLE CELLPADDING=2 CELLSPACING=0 BORDER=1 WIDTH=1650>\n";
    // The team name spans all nine columns: seven from the values array, then e-mail and note.
    out += formatText("\n\t<th colspan=9 bgcolor=%s>%s%s%s</th>", header.c_str(), h, html(team.name).c_str(), c);
    out += formatText("\n\t<tr bgcolor=%s>\n\t\t<td align=center width=250>%sName%s</td>\n\t\t<td "
                      "align=center>%sPhone%s</td>\n\t\t<td align=center>%sBirthday%s</td>\n\t\t<td "
                      "align=center>%sAddress%s</td>\n\t\t<td align=center>%sCity%s</td>\n\t\t<td "
                      "align=center>%sState%s</td>\n\t\t<td align=center>%sZip%s</td>\n\t\t<td "
                      "align=center>%se-mail%s</td>\n\t\t<td align=center>%sNote%s</td></tr>\n",
                      header.c_str(), h, c, h, c, h, c, h, c, h, c, h, c, h, c, h, c, h, c);
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        const PERSONAL_INFO& p = infoOf(team, i);
        // The player's index picks the row color, as row does in the schedule.
        out += formatText("\n\t<tr bgcolor=%s>", HtmlColorText(htmlRowColor(s, static_cast<long long>(i))).c_str());
        const std::array<std::string, 7> values = {html(team.players[i].name),
                                                   html(p.phone),
                                                   htmlEscape(birthdayText(p)),
                                                   html(p.address),
                                                   html(p.city),
                                                   html(p.state),
                                                   html(p.zip)};
        for (const std::string& value : values)
            out += formatText("\n\t\t<td align=left>&nbsp;%s%s%s</td>", b, value.c_str(), c);
        // The address is escaped once and used as both the link target and its text; an empty
        // address still writes the link.
        const std::string email = html(p.email);
        out += formatText("\n\t\t<td align=left>&nbsp;%s<a href=\"mailto:%s\">%s</a>%s</td>", b, email.c_str(),
                          email.c_str(), c);
        out += formatText("\n\t\t<td align=left>&nbsp;%s%s%s</td>", b, html(p.note).c_str(), c);
        out += "\n\t\t</tr>\n";
    }
    // The footer is written in both modes.
    WritePageFooter(out, PageMode{}, now);
    return out;
}

} // namespace tallyvane
