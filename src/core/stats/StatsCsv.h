#pragma once

// The full comma-separated form of the statistics exports: every column of a page, numbers from the records.

#include "stats/Stat.h"

#include <string>
#include <string_view>

namespace tallyvane {

// The batting page (batting true) or the pitching page of the stat: the header line, then one line per record,
// each starting with a line end; no line end at the very end. A name holding a comma or a quote is quoted.
std::string fullStatsCsv(const Stat& stat, bool batting);

} // namespace tallyvane
