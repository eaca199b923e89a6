#pragma once

// The Team Dialog's save and export: which kind of file a chosen name means, and the comma-separated and HTML
// texts of a roster.

#include "files/Settings.h"
#include "model/Team.h"
#include "reports/HtmlStyle.h"

#include <string>

namespace tallyvane {

enum class TeamFileKind
{
    TeamFile,
    Csv,
    Html
};

struct TeamSaveTarget
{
    std::string path;
    TeamFileKind kind = TeamFileKind::TeamFile;
};

// typeIndex: 0 team file, 1 comma-separated, 2 HTML (the save dialog's three types). A name without '.' gets the
// type's extension; a name whose last five characters contain "htm" is always HTML, never a team file.
TeamSaveTarget TeamSaveTargetFor(const std::string& chosenName, int typeIndex);

// Names and other user text are escaped (quoted in the comma-separated form) so they cannot shift columns or
// break the page. Texts are UTF-8; the comma-separated text starts with a byte order mark unless appended.
std::string TeamCsvText(const Team& team, bool appending = false);
// The roster page; when appending the page head is left out (the footer is always written).
std::string TeamHtmlText(const Team& team, const Settings& settings, bool appending, const PageTime& now);

} // namespace tallyvane
