#pragma once

// The rules of the pitch editor: the 25 pitch records of one at-bat edited in place, one pitch at a time. The
// dialog only shows what this model holds: it pushes the state of its speed, check box and pitcher controls with
// setControls() and reads controls() back after every step. Questions and refusals go through the Prompter.
//
// Locations are the top-left corner of the ball picture (kPitchBallSize square) in the batter picture's own
// coordinates, the ones the pitching plots read.

#include "model/Pitches.h"
#include "model/Prompter.h"
#include "model/Records.h"

#include <string>
#include <vector>

namespace tallyvane {

struct HALF_INNING;

inline constexpr int kPitchBallSize = 11;

enum class PitchEditorMode
{
    NewPitch, // right after a pitch was entered: a new record for it
    Browse    // the Pitch Data button: the pitches as they are
};

// What the controls show that is saved only by save(): speed, the two flags and the pitcher.
struct PitchControls
{
    int speedWhole = 0;  // 0 to 999
    int speedTenths = 0; // 0 to 9
    bool wasStrike = false;
    bool inPlay = false;
    int pitcher = -1; // index into the editor's pitcher list, -1 with none selected

    bool operator==(const PitchControls&) const = default;
};

enum class PitchEditorOutcome
{
    Stay,   // the dialog stays open
    CloseOk // the dialog closes as with OK (the last pitch was deleted)
};

class PitchEditor
{
public:
    // atBat: the working at-bat, changed in place. half: its half inning, whose batting lineup takes a changed
    // batter side on OK (may be null). pitchers: the lines of the pitcher list (the fielding team's roster).
    // A copy of the 25 records is kept for cancel().
    PitchEditor(AT_BAT& atBat, HALF_INNING* half, std::vector<PLAYER> pitchers, LastPitchMemory& memory,
                Prompter& prompter);

    // Opening: a new record for the pitch just entered (at the limit, the 25th pitch with a message), or the
    // first pitch (a new one when the at-bat has none).
    void openNewPitch(bool wasStrike, bool inPlay);
    void openBrowse();

    int index() const { return m_index; }
    int pitchesInUse() const { return PitchCount(m_atBat); }
    const PITCH& current() const { return m_atBat.pitches[m_index]; }
    const AT_BAT& atBat() const { return m_atBat; }
    const std::vector<PLAYER>& pitchers() const { return m_pitchers; }
    // "Edit Pitch %d of %d", or "Where was ball thrown?" while a location is awaited.
    std::string caption() const;

    const PitchControls& controls() const { return m_controls; }
    void setControls(const PitchControls& controls);

    // The type and side radios change the record at once.
    void setKind(int kind);
    void setBatsRight(bool batsRight);

    // Location capture: Set Location or a click on the current ball starts it; the next click places the ball
    // centred on the click point.
    bool awaitingLocation() const { return m_awaiting; }
    void startLocationCapture();
    // A left click at a point of the picture: while awaiting, places the ball there and returns true; otherwise
    // a click on the current ball starts the capture (and returns false).
    bool click(int x, int y);
    bool isOnCurrentBall(int x, int y) const;

    void previous();
    // Asks "Add Pitch" when the next record is not in use.
    void next();
    void insert();
    PitchEditorOutcome remove();
    // Saves; a changed batter side goes to the at-bat's batter and the lineup. True when the side changed.
    bool ok();
    // Puts back the 25 records as they were when the editor was made.
    void cancel();

    // Speed to the two up-downs, rounded to the nearest tenth, and back.
    static PitchControls speedControls(float speed);
    static float speedOf(int whole, int tenths);

private:
    void save();
    void load();
    void setUpNewRecord(PITCH& pitch) const;
    // The last of the three pitcher slots that holds a name, or nullptr.
    const PLAYER* lastNamedPitcher() const;

    AT_BAT& m_atBat;
    HALF_INNING* m_half;
    std::vector<PLAYER> m_pitchers;
    LastPitchMemory& m_memory;
    Prompter& m_prompter;
    PITCH m_saved[kMaxPitches];
    PitchControls m_controls;
    int m_index = 0;
    bool m_awaiting = false;
};

// The letter drawn beside a pitch of this kind: the accelerator of its type label, "O" outside the table.
char PitchKindLetter(int kind);

} // namespace tallyvane
