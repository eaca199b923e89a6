/*
 * Tests for the HTML and CSV helpers the report pages use. They cover colour text, font tags
 * chosen from the face setting, alternating row colours, page heads with and without a refresh,
 * footers built from a given time, HTML and CSV escaping, guarding against spreadsheet formulas,
 * and printf-style text formatting.
 */
#include "reports/HtmlStyle.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

// The colour value keeps red in its low byte, and the bytes print from low to high as two
// upper-case hex digits each. For example, 255 gives FF0000 and 0x0A0B0C gives 0C0B0A.
TEST(HtmlStyle, ColourTextIsRedGreenBlueInUpperCaseHex)
{
    const struct
    {
        uint32_t colour;
        const char* text;
    } cases[] = {
        {0, "000000"},        {16777215, "FFFFFF"}, {16711680, "0000FF"}, {255, "FF0000"},
        {14680061, "FDFFDF"}, {10, "0A0000"},       {0x0A0B0C, "0C0B0A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlColorText(c.colour), c.text) << c.colour;
}

TEST(HtmlStyle, FontTagsFollowTheFaceSetting)
{
    Settings settings;
    settings.htmlFontColor = 255;
    settings.htmlHeaderFontColor = 16711680;
    settings.htmlBodyFontSize = 2;
    settings.htmlHeaderFontSize = 4;

    // The "Fixed Width" face wraps the font tag in tt and "Variable Width" drops it. Any other
    // name goes into a quoted face attribute.
    FontTags fixed = HtmlFontTags(settings); // "Fixed Width" is the default
    EXPECT_EQ(fixed.body, "<tt><font color=FF0000 size=2>");
    EXPECT_EQ(fixed.header, "<tt><font color=0000FF size=4>");
    EXPECT_EQ(fixed.close, "</font></tt>");

    settings.htmlFontFaceName = "Variable Width";
    FontTags variable = HtmlFontTags(settings);
    EXPECT_EQ(variable.body, "<font color=FF0000 size=2>");
    EXPECT_EQ(variable.header, "<font color=0000FF size=4>");
    EXPECT_EQ(variable.close, "</font>");

    settings.htmlFontFaceName = "Arial";
    FontTags named = HtmlFontTags(settings);
    EXPECT_EQ(named.body, "<font color=FF0000 face=\"Arial\" size=2>");
    EXPECT_EQ(named.header, "<font color=0000FF face=\"Arial\" size=4>");
    EXPECT_EQ(named.close, "</font>");

    // The comparison is exact: another spelling is a face name.
    settings.htmlFontFaceName = "fixed width";
    EXPECT_EQ(HtmlFontTags(settings).body, "<font color=FF0000 face=\"fixed width\" size=2>");

    // The quote in the face name is escaped, so the attribute cannot be closed early.
    settings.htmlFontFaceName = "Bad\" onload=\"x";
    EXPECT_EQ(HtmlFontTags(settings).body, "<font color=FF0000 face=\"Bad&quot; onload=&quot;x\" size=2>");

    // The font size is written as a signed number, so -1 gives size=-1.
    settings.htmlBodyFontSize = -1;
    settings.htmlFontFaceName = "Variable Width";
    EXPECT_EQ(HtmlFontTags(settings).body, "<font color=FF0000 size=-1>");
}

// Even row numbers take the primary colour and odd ones take the alternate colour: rows 0 and 14
// are primary, row 13 is alternate.
TEST(HtmlStyle, RowColoursAlternateByRowNumber)
{
    Settings settings;
    settings.htmlPrimaryRowColor = 1;
    settings.htmlAlternateRowColor = 2;
    EXPECT_EQ(htmlRowColor(settings, 0), 1u);
    EXPECT_EQ(htmlRowColor(settings, 13), 2u);
    EXPECT_EQ(htmlRowColor(settings, 14), 1u);
}

TEST(HtmlStyle, PageHeadCarriesTheRefreshOnlyWhenLive)
{
    Settings settings;
    std::string page;
    WritePageHead(page, settings, "Player Statistics", PageMode{});
    // The default background colour prints as FDFFDF, which matches the 14680061 case in the
    // colour test.
    EXPECT_EQ(page, "<HTML><HEAD><TITLE>Quarnel Tallyvane Player Statistics</TITLE><meta charset=\"utf-8\"></HEAD>"
                    "<BODY BGCOLOR=FDFFDF>");

    settings.timeDelay = 60;
    const PageMode live{true, liveRefreshPeriod(settings, 4)};
    page.clear();
    WritePageHead(page, settings, "Comets at Owls", live);
    EXPECT_EQ(page, "<HTML><HEAD><TITLE>Quarnel Tallyvane Comets at Owls</TITLE><meta charset=\"utf-8\"><meta "
                    "http-equiv=\"Refresh\" content=64></HEAD><BODY BGCOLOR=FDFFDF>");
}

TEST(HtmlStyle, PageHeadEscapesTheTitle)
{
    std::string page;
    WritePageHead(page, Settings{}, "Owls & Co at <script>", PageMode{});
    EXPECT_EQ(page, "<HTML><HEAD><TITLE>Quarnel Tallyvane Owls &amp; Co at &lt;script&gt;</TITLE><meta "
                    "charset=\"utf-8\"></HEAD><BODY BGCOLOR=FDFFDF>");
}

// The month is not padded, the day takes two digits, and a one-digit hour gets a leading blank
// instead of a zero: 9:05:07 prints as " 9:05:07".
TEST(HtmlStyle, FooterShowsTheInjectedTimeWithABlankPaddedHour)
{
    const PageTime july3{2026, 7, 3, 9, 5, 7};
    std::string page;
    WritePageFooter(page, PageMode{}, july3);
    EXPECT_EQ(page, "\n</TABLE>\n<p><font size=-1>This file was created with <em>Quarnel Tallyvane</em> on 7/03/2026 "
                    "at  9:05:07</font>\n</BODY></HTML>");

    page.clear();
    // A PageMode that is not live writes the plain footer even when a period is given.
    WritePageFooter(page, PageMode{false, 0}, PageTime{2027, 12, 25, 23, 59, 0});
    EXPECT_NE(page.find(" on 12/25/2027 at 23:59:00</font>"), std::string::npos) << page;
}

TEST(HtmlStyle, LiveFooterSaysGameInProgressWithTheRefreshPeriod)
{
    std::string page;
    WritePageFooter(page, PageMode{true, 64}, PageTime{2026, 7, 3, 9, 5, 7});
    EXPECT_EQ(page, "\n</TABLE><p><center>\t   <font size=-1> game in progress.   Refresh rate = 64 seconds.</font>"
                    "</center>   <font size=-1>This file was created with    <em>Quarnel Tallyvane</em> on 7/03/2026 "
                    "at  9:05:07</font>   \n</BODY></HTML>");
}

TEST(HtmlStyle, CsvFooterHasNoLineEnd)
{
    std::string csv = "x\n";
    WriteCsvFooter(csv);
    // The CSV footer is appended after the existing text and ends without a line break.
    EXPECT_EQ(csv, "x\nThis file was created with Quarnel Tallyvane");
}

TEST(HtmlStyle, EscapingOfUserText)
{
    // All five markup characters are escaped, with the apostrophe written as &#39;.
    EXPECT_EQ(htmlEscape("Smith & Sons <b>\"Ace\" O'Neil</b>"),
              "Smith &amp; Sons &lt;b&gt;&quot;Ace&quot; O&#39;Neil&lt;/b&gt;");
    EXPECT_EQ(htmlEscape("plain text 12"), "plain text 12");
    EXPECT_EQ(htmlEscape(""), "");
}

// csvField quotes a value only when it holds a comma, a quote or a line break, and doubles any
// quote inside. Spaces are kept, and empty stays empty. csvQuoted quotes every value, even an
// empty one.
TEST(HtmlStyle, CsvValuesWithACommaOrQuoteAreQuoted)
{
    const struct
    {
        const char* value;
        const char* field;
    } cases[] = {
        {"Smith", "Smith"},
        {"Smith, J", "\"Smith, J\""},
        {"Al \"Ace\" Diaz", "\"Al \"\"Ace\"\" Diaz\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"  padded  ", "  padded  "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.value), c.field) << c.value;
    EXPECT_EQ(csvQuoted("say \"hi\", then go"), "\"say \"\"hi\"\", then go\"");
    EXPECT_EQ(csvQuoted(""), "\"\"");
    // A name a spreadsheet would run as a formula stays text; numbers and rules of dashes stay as they are.
    const std::pair<const char*, const char*> formulas[] = {
        {"=1+1", "\"'=1+1\""},         {"+cmd", "\"'+cmd\""}, {"-cmd", "\"'-cmd\""}, {"@SUM(1+1)", "\"'@SUM(1+1)\""},
        {"\tx", "\"'\tx\""},           {"-3", "-3"},          {"+1.5", "+1.5"},      {"------", "------"},
        {"Smith-Jones", "Smith-Jones"}};
    for (const auto& [value, field] : formulas)
        EXPECT_EQ(csvField(value), field) << value;
    EXPECT_EQ(csvQuoted("=HYPERLINK(\"x\")"), "\"'=HYPERLINK(\"\"x\"\")\"");
}

TEST(HtmlStyle, FormatTextHandlesLongResults)
{
    const std::string longName(600, 'x');
    // A result of more than 600 characters comes back whole, and widths such as %-5s pad as printf
    // does.
    EXPECT_EQ(formatText("[%s]%d", longName.c_str(), 7), "[" + longName + "]7");
    EXPECT_EQ(formatText("%-5s|", "ab"), "ab   |");
}

} // namespace
} // namespace tallyvane
