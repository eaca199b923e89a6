#pragma once

// Command ids of the main window's menu (the command table's keys) and the dialog results shared with the game
// and schedule dialogs.

namespace tallyvane::cmd {

inline constexpr int ScheduleNew = 150, ScheduleEdit = 151;
inline constexpr int TeamNew = 1101, TeamEdit = 1102, TeamImport = 1103;
inline constexpr int GameNew = 1111, GameEdit = 1112, GameSave = 1113, GameSaveAs = 1114, GameAutoSave = 1115;
inline constexpr int PrintGame = 1121, PrintBlanks = 1122, PrinterSetup = 1131, Send = 1132, Exit = 1133;
inline constexpr int InningMarkForward = 1201, InningMarkBackward = 1202, DeleteLastInning = 1211;
inline constexpr int Substitutions = 1212, CourtesyBatter = 1213, CourtesyRunner = 1214, UndoSubstitution = 1215;
inline constexpr int ReloadGame = 1216;
inline constexpr int TeamPlayerStats = 1301, ScatterPlots = 1302, PitchingPlots = 1303, BoxScores = 1304;
inline constexpr int Options = 1401;
inline constexpr int HelpIndex = 901, About = 999;
inline constexpr int CloseLiveWindows = 1998;
// The Current Batter panel's batter-side menu.
inline constexpr int BatsRight = 1901, BatsLeft = 1902;

// Dialog results shared with the game and schedule dialogs.
inline constexpr int ResultOk = 1, ResultCancel = 2, ResultStartGame = 1001, ResultOpenEventGame = 1005;

} // namespace tallyvane::cmd
