#pragma once

// The Schedule dialog's and the address list's exports: comma-separated and HTML texts. Both are UTF-8; a
// comma-separated text starts with a byte order mark (unless appended) so that spreadsheets read it as UTF-8.

#include "files/Settings.h"
#include "model/Schedule.h"
#include "model/Team.h"
#include "reports/HtmlStyle.h"

#include <string>

namespace tallyvane {

// "Date,Time,Event,Home,Visitor,Field,Note" and one line per event; no line end after the last.
std::string ScheduleCsvText(const Schedule& schedule, bool appending = false);
// The schedule page; when appending the page head is left out (the footer is always written).
std::string ScheduleHtmlText(const Schedule& schedule, const Settings& settings, bool appending, const PageTime& now);

// "Name,Phone,Birthday,Address,City,State,Zip,e-mail,Note" and one line of nine values per roster player.
std::string AddressListCsvText(const Team& team, bool appending = false);
// The address list page with a mailto link per e-mail address.
std::string AddressListHtmlText(const Team& team, const Settings& settings, bool appending, const PageTime& now);

} // namespace tallyvane
