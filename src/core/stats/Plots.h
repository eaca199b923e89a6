#pragma once

// What the spray chart and the pitching plots show, without a picture: the players to choose from, the points of
// the balls hit, the pitch marks and their figures, over the games of a source (files, or the game being scored
// with its working at-bat in place). Names are the stored bytes of the games; "ALL BATTERS" and "ALL PITCHERS"
// choose everyone.

#include "model/GameView.h"
#include "model/Records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

inline constexpr std::string_view kAllBatters = "ALL BATTERS";
inline constexpr std::string_view kAllPitchers = "ALL PITCHERS";
inline constexpr std::string_view kAllPitchTypes = "All Pitches";

// The choices of a plot window, each list ending with its "ALL ..." entry.
struct PlotPlayers
{
    std::vector<std::string> batters;
    std::vector<std::string> pitchers;
    std::vector<std::string> errors; // games that could not be read, one line each
};

struct PlotFilter
{
    std::string batter{kAllBatters};
    std::string pitcher{kAllPitchers};
};

// The pitcher in the field at the position of play: the active player at position 1 of the current half's fielding
// lineup (else the last one there); empty when none.
std::string pitcherInTheField(const Game& game);

// ----- Spray chart. Points are in the field picture's pixels, home plate at (83, 117).

struct FieldPoint
{
    int x = 0;
    int y = 0;
    friend bool operator==(const FieldPoint&, const FieldPoint&) = default;
};

inline constexpr FieldPoint kHomePlatePoint{83, 117};

// Where an unmarked out is drawn, by the position of its first fielder (1 to 10); none above.
std::optional<FieldPoint> defaultFielderPoint(int position);

struct SprayPoints
{
    std::vector<FieldPoint> hits; // "Hits & On Base"
    std::vector<FieldPoint> outs; // "Ground & Fly Outs"
    std::vector<std::string> errors;
};

// Batters and the pitchers they faced, in the order met (top half, then bottom).
PlotPlayers sprayPlayers(GameSource& games);
// The at-bat's point, if it has one: hits first, then outs.
void addSprayPoint(const AT_BAT& atBat, SprayPoints& points);
SprayPoints collectSprayPoints(GameSource& games, const PlotFilter& filter);

// ----- Pitching plots. Marks are in the batter picture's pixels.

enum class PitchCategory
{
    Strike,
    Ball,
    Hit
};

// A strike whenever it was a strike (even when hit), else a hit when put in play, else a ball.
PitchCategory pitchCategoryOf(const PITCH& pitch);

struct PitchFilter
{
    PlotFilter players;
    int pitchKind = -1; // a PitchKind code, or -1 for every kind
    bool strikes = true;
    bool balls = true;
    bool hits = true;
};

struct PitchMark
{
    double x = 0;
    double y = 0;
    bool batterBatsRight = true; // the picture it is drawn on
    PitchCategory category = PitchCategory::Ball;
};

struct PitchFigures
{
    int pitches = 0;
    double averageSpeed = 0;
    double strikePercent = 0;
    double ballPercent = 0;
    double hitPercent = 0;
};

struct PitchMarks
{
    std::vector<PitchMark> marks;
    PitchFigures figures;
    std::vector<std::string> errors;
};

// Pitchers of every pitch in use ("None" and names under 2 characters left out) and every batter, in the order met.
PlotPlayers pitchPlayers(GameSource& games);
PitchMarks collectPitchMarks(GameSource& games, const PitchFilter& filter);

// The pitch type list: the twelve kinds, then "All Pitches".
std::vector<std::string> pitchTypeNames();

} // namespace tallyvane
