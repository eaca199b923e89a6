#pragma once

// The rules of the at-bat details editor ("Modify At Bat Details"): what opening it does to the working at-bat,
// the lists it shows, the error-type changes it refuses and how its answer is written back. The dialog shows the
// lists and reports the entries chosen; everything else happens here.

#include "model/Game.h"
#include "model/Prompter.h"
#include "model/Records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tallyvane {

inline constexpr int kNothingSelected = -1;
inline constexpr int kBasePaths = 4; // 0 home to first, 1 first to second, 2 second to third, 3 third to home

// A name the editor shows in a player list: its text and the entry holding it, kNothingSelected when no entry
// holds that name (the dialog then shows the name with nothing selected).
struct ShownName
{
    std::string name; // UTF-8
    int index = kNothingSelected;
};

// Lists and selections of the editor as it opens. The player lists are the roster names in roster order and then
// one entry holding a single blank; their indices are roster indices, the last one the blank entry.
struct AtBatDetailsView
{
    std::vector<std::string> battingNames;
    std::vector<std::string> fieldingNames;
    std::string lastEventCaption;         // "Last Action of %d Total"
    std::vector<std::string> actionLines; // "%d - %s" per action entry, then "No Actions"
    // Error-type lists, indexed by kind: kinds 0 to 3 for the path home to first, 0 to 4 for the others.
    std::array<std::vector<std::string>, kBasePaths> errorKindNames;

    ShownName batter;
    ShownName runner;
    std::array<ShownName, kMaxPitchers> pitchers;
    // Entry of each pitcher's "Last Event" list: his last action, "No Actions" for -1; kNothingSelected when the
    // pitcher is in no entry of his list or his last action is past the list.
    std::array<int, kMaxPitchers> lastEvents{kNothingSelected, kNothingSelected, kNothingSelected};
    ShownName outPitcher;
    std::vector<ShownName> outFielders; // as many as the at-bat's out-fielder count
    std::array<ShownName, kBasePaths> errorFielders;
    // The entry selected in each error-type list (the stored kind, kNothingSelected when outside the list) and
    // the stored kind itself, which decides the refused changes.
    std::array<int, kBasePaths> errorKinds{};
    std::array<int, kBasePaths> storedErrorKinds{};
};

// What the scorer left selected when he pressed OK: an entry index of each list, or kNothingSelected.
struct AtBatDetailsAnswer
{
    int batter = kNothingSelected;
    int runner = kNothingSelected;
    std::array<int, kMaxPitchers> pitchers{kNothingSelected, kNothingSelected, kNothingSelected};
    std::array<int, kMaxPitchers> lastEvents{kNothingSelected, kNothingSelected, kNothingSelected};
    int outPitcher = kNothingSelected;
    std::array<int, kMaxFielders> outFielders{kNothingSelected, kNothingSelected, kNothingSelected, kNothingSelected};
    std::array<int, kBasePaths> errorFielders{kNothingSelected, kNothingSelected, kNothingSelected, kNothingSelected};
    // The kind selected in each path's error-type list (the list index is the kind).
    std::array<int, kBasePaths> errorKinds{kNothingSelected, kNothingSelected, kNothingSelected, kNothingSelected};

    bool operator==(const AtBatDetailsAnswer&) const = default;
};

inline constexpr const char* kPitcherNotOutText = "Pitcher Responsible for Out not Recorded";
inline constexpr const char* kPitcherNotOutCaption = "Batter Not Out";
inline constexpr const char* kCannotRemovePassedBallText =
    "Can't remove Passed Ball Error here.   Use 'Clear Last' to remove 'Advanced on Passed Ball' action.";
inline constexpr const char* kCannotSelectPassedBallText =
    "Can't select Passed Ball Error here.  Must add 'Advance on Passed Ball' action.";

// Opening the editor on the working at-bat of the game's current position: an advance on a passed ball gets its
// Passed Ball error charged to the catcher at this at-bat, the last named pitcher gets the at-bat's last action
// (the slots after him -1). These changes stay even when the editor is cancelled. Returns what the editor shows.
AtBatDetailsView OpenAtBatDetails(const Game& game, AT_BAT& atBat);

// The answer of OK pressed at once: every list as the editor opened it.
AtBatDetailsAnswer unchangedAnswer(const AtBatDetailsView& view);

// A change of a path's error-type list that must be put back (to storedKind): removing a Passed Ball error, or
// choosing one, on the paths first to second, second to third and third to home. nullopt when it is allowed.
std::optional<Message> ErrorTypeChangeRefusal(int path, int storedKind, int chosenKind);

// OK: the answer written into the working at-bat. A pitcher responsible for the out chosen for a batter who is
// not out is refused with sound 503 and a warning through the prompter (when given) and the field is cleared;
// the rest is applied all the same.
void ApplyAtBatDetails(const Game& game, AT_BAT& atBat, const AtBatDetailsAnswer& answer, Prompter* prompter);

} // namespace tallyvane
