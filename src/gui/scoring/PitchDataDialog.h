#pragma once

// The pitch editor window: the batter picture with the pitches of one at-bat and the controls of the pitch being
// edited. It only shows the PitchEditor model and hands every click to it; the model keeps the rules.
// Use edit(): it builds the model on the at-bat, runs the window and applies OK or Cancel.

#include "common/RememberPosDialog.h"
#include "model/Pitches.h"
#include "render/PitchPicture.h"
#include "scoring/PitchEditor.h"

#include <QPointer>

#include <array>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tallyvane {

class Game;
class GameDocument;
struct Settings;

// What the pitch editor keeps for the length of the run: the last pitch saved and the "View All" flag.
struct PitchEditorRunState
{
    LastPitchMemory lastPitch;
    bool viewAll = false;
};

class PitchDataDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    // The batter picture is shown this many times its own size, so the ball is easy to place.
    static constexpr int kScale = 2;

    PitchDataDialog(PitchEditor& editor, const PitchColors& colors, bool& viewAll, QWidget* parent = nullptr);

    // Opens the editor on the at-bat. game: the game of the at-bat, at its position of play (the fielding team's
    // roster for the pitcher list); may be null. True for OK (the records and the batter side changed in the
    // at-bat), false for Cancel (the 25 records as before). The game is never changed: its owner applies the side.
    static bool edit(QWidget* parent, AT_BAT& atBat, const Game* game, const Settings& settings, PitchEditorMode mode,
                     bool wasStrike = false, bool inPlay = false);
    // The Pitch Data button: browse mode on a copy of the document's working at-bat; OK hands it to the document.
    static void editWorkingAtBat(GameDocument& document, QWidget* parent);

    // Test hook: the next edit() opens the model as usual but, instead of a window, runs answer on it; answer
    // returns true for OK and false for Cancel.
    using Script = std::function<bool(PitchEditor&)>;
    static void setNextAnswer(Script script);
    static void clearNextAnswers();
    static PitchEditorRunState& runState();

    PitchEditor& editor() { return m_editor; }
    // True after the last pitch was deleted: the dialog closed with OK and there is nothing left to save.
    bool closedByDelete() const { return m_closedByDelete; }

    QWidget* picture() const { return m_picture; }
    QRadioButton* rightHanded() const { return m_right; }
    QRadioButton* leftHanded() const { return m_left; }
    QPushButton* setLocationButton() const { return m_setLocation; }
    QCheckBox* viewAllBox() const { return m_viewAll; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* insertButton() const { return m_insert; }
    QRadioButton* typeButton(int kind) const;
    QSpinBox* speedWhole() const { return m_speedWhole; }
    QSpinBox* speedTenths() const { return m_speedTenths; }
    QCheckBox* strikeBox() const { return m_strike; }
    QCheckBox* hitBox() const { return m_hit; }
    QComboBox* pitcherCombo() const { return m_pitcher; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // A left click on the picture, in the picture's own coordinates (what a mouse press on it does).
    void clickPicture(QPoint picturePoint);
    void startLocationCapture();

private:
    void pushControls();
    void showPitch();
    void step(void (PitchEditor::*move)());
    void deletePitch();
    void endCapture();

    PitchEditor& m_editor;
    PitchColors m_colors;
    bool& m_viewAllFlag;
    bool m_closedByDelete = false;
    bool m_showing = false;

    QWidget* m_picture;
    QRadioButton* m_right;
    QRadioButton* m_left;
    QPushButton* m_setLocation;
    QCheckBox* m_viewAll;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_delete;
    QPushButton* m_insert;
    std::array<QRadioButton*, 12> m_types{};
    QSpinBox* m_speedWhole;
    QSpinBox* m_speedTenths;
    QCheckBox* m_strike;
    QCheckBox* m_hit;
    QComboBox* m_pitcher;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace tallyvane
