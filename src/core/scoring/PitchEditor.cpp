/*
 * Edits the pitch list of one at-bat: opening on a new pitch or on the first, stepping between
 * pitches, inserting and deleting them, and moving the ball with clicks. The constructor copies
 * every pitch slot so cancel can restore them. Speed, strike, in-play and pitcher pass through
 * PitchControls: load fills the controls from the record at m_index, and save writes them back and
 * records speed, kind and location in the shared LastPitchMemory, which seeds the next first
 * pitch. ok carries the current pitch's batter side over to the at-bat's batter and to his entries
 * in the half's batting lineup.
 */
#include "scoring/PitchEditor.h"

#include "model/Game.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace tallyvane {

namespace {

// A slot that never held a pitch: as a fresh record, or all zero as other writers leave it.
bool neverUsed(const PITCH& pitch)
{
    // A slot counts as unused when its bytes equal either a value-initialized PITCH or one zeroed
    // byte by byte.
    static const PITCH fresh{};
    static const PITCH zero = [] {
        PITCH p;
        std::memset(static_cast<void*>(&p), 0, sizeof p);
        return p;
    }();
    return std::memcmp(&pitch, &fresh, sizeof pitch) == 0 || std::memcmp(&pitch, &zero, sizeof pitch) == 0;
}

} // namespace

PitchEditor::PitchEditor(AT_BAT& atBat, HALF_INNING* half, std::vector<PLAYER> pitchers, LastPitchMemory& memory,
                         Prompter& prompter)
    : m_atBat(atBat), m_half(half), m_pitchers(std::move(pitchers)), m_memory(memory), m_prompter(prompter)
{
    std::copy(std::begin(atBat.pitches), std::end(atBat.pitches), m_saved);
}

// Searches from the highest slot down, so the named pitcher who came in last is returned; nullptr
// when every name is empty.
const PLAYER* PitchEditor::lastNamedPitcher() const
{
    for (int slot = kMaxPitchers - 1; slot >= 0; --slot)
        if (!textIsEmpty(m_atBat.pitchers[slot].pitcher.name))
            return &m_atBat.pitchers[slot].pitcher;
    return nullptr;
}

void PitchEditor::setUpNewRecord(PITCH& pitch) const
{
    pitch.kind = m_memory.kind;
    pitch.speed = m_memory.speed;
    pitch.x = m_memory.x;
    pitch.y = m_memory.y;
}

// ClosePitchGaps runs first so PitchCount gives the next free slot. A first pitch starts from the
// remembered kind, speed and location; a later one copies the pitch before it with x plus 5 and y
// minus 5, so (120,80) becomes (125,75).
void PitchEditor::openNewPitch(bool wasStrike, bool inPlay)
{
    ClosePitchGaps(m_atBat);
    const int n = PitchCount(m_atBat);
    // With all kMaxPitches slots used nothing is added and the editor opens on the last slot.
    if (n >= kMaxPitches) {
        m_prompter.playSound(sound::Warning);
        m_prompter.show(
            Message{"Max number of pitches reached.  Setting pitch index to highest pitch allowed", {}, Icon::Warning});
        m_index = kMaxPitches - 1;
        load();
        return;
    }
    PITCH& pitch = m_atBat.pitches[n];
    if (n == 0) {
        pitch = PITCH{};
        setUpNewRecord(pitch);
        pitch.batterBatsRight = m_atBat.batter.batsRight;
    } else {
        pitch = m_atBat.pitches[n - 1];
        pitch.x += 5;
        pitch.y -= 5;
    }
    pitch.wasStrike = wasStrike ? 1 : 0;
    pitch.resultedInHit = inPlay ? 1 : 0;
    // Without a named pitcher the record keeps the pitcher it was copied or reset with.
    if (const PLAYER* pitcher = lastNamedPitcher())
        pitch.pitcher = *pitcher;
    pitch.inUse = 1;
    m_index = n;
    load();
}

// Opens on the first pitch; an at-bat without pitches gets slot 0 set up like a first new pitch,
// with the strike and in-play flags left at their defaults.
void PitchEditor::openBrowse()
{
    ClosePitchGaps(m_atBat);
    m_index = 0;
    if (PitchCount(m_atBat) == 0) {
        PITCH& pitch = m_atBat.pitches[0];
        pitch = PITCH{};
        setUpNewRecord(pitch);
        if (const PLAYER* pitcher = lastNamedPitcher())
            pitch.pitcher = *pitcher;
        pitch.batterBatsRight = m_atBat.batter.batsRight;
        pitch.inUse = 1;
    }
    load();
}

std::string PitchEditor::caption() const
{
    if (m_awaiting)
        return "Where was ball thrown?";
    char text[64];
    std::snprintf(text, sizeof text, "Edit Pitch %d of %d", m_index + 1, pitchesInUse());
    return text;
}

PitchControls PitchEditor::speedControls(float speed)
{
    // Rounded as a whole, so 87.96 shows 88 and 0, never a tenth of 10.
    const long tenths = std::clamp(std::lround(static_cast<double>(speed) * 10.0), 0L, 9999L);
    PitchControls c;
    // The clamp to 9999 tenths keeps the shown speed at most 999.9, and negative speeds show as
    // 0.0.
    c.speedWhole = static_cast<int>(tenths / 10);
    c.speedTenths = static_cast<int>(tenths % 10);
    return c;
}

// The inverse of speedControls with each control clamped: 88 and 0 give 88.0, and tenths of 12
// count as 9.
float PitchEditor::speedOf(int whole, int tenths)
{
    return static_cast<float>(std::clamp(whole, 0, 999) + std::clamp(tenths, 0, 9) / 10.0);
}

void PitchEditor::load()
{
    const PITCH& pitch = current();
    PitchControls c = speedControls(pitch.speed);
    c.wasStrike = pitch.wasStrike != 0;
    c.inPlay = pitch.resultedInHit != 0;
    // -1 when the record's pitcher is not among the editor's pitchers; names are compared and the
    // first match wins.
    c.pitcher = -1;
    for (std::size_t i = 0; i < m_pitchers.size(); ++i) {
        if (textOf(m_pitchers[i].name) == textOf(pitch.pitcher.name)) {
            c.pitcher = static_cast<int>(i);
            break;
        }
    }
    m_controls = c;
}

void PitchEditor::save()
{
    PITCH& pitch = m_atBat.pitches[m_index];
    pitch.inUse = 1;
    pitch.speed = speedOf(m_controls.speedWhole, m_controls.speedTenths);
    pitch.wasStrike = m_controls.wasStrike ? 1 : 0;
    pitch.resultedInHit = m_controls.inPlay ? 1 : 0;
    // An out-of-range choice keeps the stored pitcher, and a chosen player with the same name is
    // not copied over the record.
    if (m_controls.pitcher >= 0 && m_controls.pitcher < static_cast<int>(m_pitchers.size())) {
        const PLAYER& chosen = m_pitchers[static_cast<std::size_t>(m_controls.pitcher)];
        if (textOf(chosen.name) != textOf(pitch.pitcher.name))
            pitch.pitcher = chosen;
    }
    // Kind and location are not controls; setKind and click write them straight into the record,
    // and they are remembered here as well.
    m_memory.speed = pitch.speed;
    m_memory.kind = pitch.kind;
    m_memory.x = pitch.x;
    m_memory.y = pitch.y;
}

void PitchEditor::setControls(const PitchControls& controls)
{
    m_controls = controls;
}

void PitchEditor::setKind(int kind)
{
    // Kinds outside 0 to kPitchKindCount-1 are stored as kPitchKindOther.
    m_atBat.pitches[m_index].kind = kind >= 0 && kind < kPitchKindCount ? kind : kPitchKindOther;
}

void PitchEditor::setBatsRight(bool batsRight)
{
    m_atBat.pitches[m_index].batterBatsRight = batsRight ? 1 : 0;
}

void PitchEditor::startLocationCapture()
{
    m_awaiting = true;
}

bool PitchEditor::isOnCurrentBall(int x, int y) const
{
    const PITCH& pitch = current();
    return x >= pitch.x && x < pitch.x + kPitchBallSize && y >= pitch.y && y < pitch.y + kPitchBallSize;
}

// The first click on the ball as drawn starts capture and returns false; the next centres the ball
// on the clicked point and returns true.
bool PitchEditor::click(int x, int y)
{
    if (!m_awaiting) {
        if (isOnCurrentBall(x, y))
            startLocationCapture();
        return false;
    }
    PITCH& pitch = m_atBat.pitches[m_index];
    pitch.x = x - kPitchBallSize / 2;
    pitch.y = y - kPitchBallSize / 2;
    m_awaiting = false;
    return true;
}

void PitchEditor::previous()
{
    if (m_index <= 0)
        return;
    save();
    --m_index;
    load();
}

// Stops at the last slot. Stepping onto a slot not in use asks first, and No stays on the current
// pitch without saving it.
void PitchEditor::next()
{
    if (m_index > kMaxPitches - 2)
        return;
    if (!m_atBat.pitches[m_index + 1].inUse) {
        m_prompter.playSound(sound::Question);
        const Answer a = m_prompter.show(Message{"Pitch Data doesn't exist for the next pitch.   Create New Data ?",
                                                 "Add Pitch", Icon::Question, Buttons::YesNo});
        if (a != Answer::Yes)
            return;
    }
    save();
    ++m_index;
    PITCH& pitch = m_atBat.pitches[m_index];
    if (neverUsed(pitch)) {
        // A blank record would put the ball in the corner and the batter on the left side, which OK would then
        // give the batter: it starts as the pitch before it, moved as a new pitch is.
        pitch = m_atBat.pitches[m_index - 1];
        pitch.x += 5;
        pitch.y -= 5;
        pitch.wasStrike = 0;
        pitch.resultedInHit = 0;
    }
    pitch.inUse = 1;
    load();
}

// Shifts every slot from m_index up by one, so the current pitch is at both m_index and m_index+1
// and the last slot's record is lost; the editor stays at m_index.
void PitchEditor::insert()
{
    save();
    if (PitchCount(m_atBat) >= kMaxPitches) {
        m_prompter.playSound(sound::Warning);
        m_prompter.show(Message{"Can't insert anymore pitches", {}, Icon::Warning});
        return;
    }
    for (int i = kMaxPitches - 1; i > m_index; --i)
        m_atBat.pitches[i] = m_atBat.pitches[i - 1];
    load();
}

PitchEditorOutcome PitchEditor::remove()
{
    save();
    // With at most one pitch left, deleting needs confirmation, then frees the current slot and
    // closes the editor.
    if (PitchCount(m_atBat) <= 1) {
        m_prompter.playSound(sound::Question);
        const Answer a = m_prompter.show(
            Message{"You've deleted all of the pitch data.  Select 'Yes' to confirm and close this dialog",
                    "Delete All Pitches", Icon::Question, Buttons::YesNo, true});
        if (a != Answer::Yes)
            return PitchEditorOutcome::Stay;
        m_atBat.pitches[m_index].inUse = 0;
        return PitchEditorOutcome::CloseOk;
    }
    // The last slot is freed rather than kept, so a full list really loses the pitch deleted.
    DeletePitch(m_atBat, m_index);
    // When the deleted pitch was the last in use, the editor steps back to the one before it.
    if (!m_atBat.pitches[m_index].inUse && m_index > 0)
        --m_index;
    load();
    return PitchEditorOutcome::Stay;
}

// false when the current pitch's side already matches the batter's; otherwise the batter and each
// lineup entry with his batting order and name take the new side.
bool PitchEditor::ok()
{
    save();
    const uint8_t side = current().batterBatsRight ? 1 : 0;
    if ((m_atBat.batter.batsRight != 0) == (side != 0))
        return false;
    m_atBat.batter.batsRight = side;
    if (m_half) {
        for (PLAYER& p : m_half->battingLineup)
            if (p.battingOrder == m_atBat.batter.battingOrder && textOf(p.name) == textOf(m_atBat.batter.name))
                p.batsRight = side;
    }
    return true;
}

void PitchEditor::cancel()
{
    // Restores all slots from the constructor's copy, undoing saves, inserts and deletions made
    // since.
    std::copy(std::begin(m_saved), std::end(m_saved), m_atBat.pitches);
    m_awaiting = false;
}

char PitchKindLetter(int kind)
{
    // One letter per kind, indexed by kind; any value outside the table gives 'O'.
    static constexpr char kLetters[kPitchKindCount] = {'F', 'p', 'k', 'S', 'C', 'w', 'n', 'e', 'U', 'h', 'B', 'O'};
    return kind >= 0 && kind < kPitchKindCount ? kLetters[kind] : 'O';
}

} // namespace tallyvane
