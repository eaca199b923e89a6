#pragma once

// The note editor's rules: the scorer's note of the current at-bat, at most 298 characters. The editor shows line
// breaks as "\n"; the note stores them as "\r\n", as notes always were, and each counts two characters.

#include "model/Game.h"

#include <string>
#include <string_view>

namespace tallyvane {

inline constexpr std::size_t kNoteTextLimit = 298;

// Opening the editor: the note of the current inning, at-bat and half (added empty when there is none), as the
// editor shows it (UTF-8, "\n" line breaks).
std::string OpenNote(Game& game);
// The longest leading part of an editor text that the note takes: at most 298 characters and 298 stored bytes,
// never ending in half a line break.
std::string fitNoteText(std::string_view editorText);
// OK: the editor text (cut as fitNoteText) stored as the current at-bat's note. false when there is no note for
// the current position (the editor was not opened on it).
bool StoreNoteText(Game& game, std::string_view editorText);

} // namespace tallyvane
