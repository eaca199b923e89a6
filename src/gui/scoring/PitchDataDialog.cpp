/*
 * Runs the pitch editor window over a PitchEditor model. Each control writes to the model when the
 * user changes it, and showPitch copies the model's current pitch back into the controls. edit()
 * builds the model on an at-bat with the fielding team's roster and the run's last-pitch memory.
 * It then runs either a queued test script or the dialog, and finally calls cancel or ok on the
 * model. The last-pitch memory and the View All flag live in a function-local static shared by
 * every edit.
 */
#include "scoring/PitchDataDialog.h"

#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "files/Settings.h"
#include "model/Game.h"
#include "model/TextCodec.h"
#include "model/Vocabulary.h"
#include "scoring/NextAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// One queued script is used up by each edit() call, in the order they were pushed.
NextAnswers<PitchDataDialog::Script>& nextScripts()
{
    static NextAnswers<PitchDataDialog::Script> scripts;
    return scripts;
}

// The batter picture with the pitches, drawn kScale times its size; clicks go to the dialog in picture coordinates.
class PitchPictureView : public QWidget
{
public:
    // Keeps references to the dialog, its colours and its View All flag. The view is the dialog's
    // child, so it is destroyed no later than the dialog that owns what these refer to.
    PitchPictureView(PitchDataDialog& dialog, const PitchColors& colors, const bool& viewAll)
        : QWidget(&dialog), m_dialog(dialog), m_colors(colors), m_viewAll(viewAll)
    {
        setObjectName(QStringLiteral("pitchPicture"));
        setFixedSize(kBatterPictureWidth * PitchDataDialog::kScale, kBatterPictureHeight * PitchDataDialog::kScale);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // With the painter scaled, the picture is drawn in its own coordinates. The current index
        // and the View All flag are read at each paint.
        painter.scale(PitchDataDialog::kScale, PitchDataDialog::kScale);
        const PitchEditor& editor = m_dialog.editor();
        paintPitchEditorPicture(painter, editor.atBat(), editor.index(), m_viewAll, m_colors);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        // Divided by kScale and truncated: a press at (101, 57) becomes (50.5, 28.5) and then (50,
        // 28).
        const QPointF at = event->position() / PitchDataDialog::kScale;
        m_dialog.clickPicture(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
    }

private:
    PitchDataDialog& m_dialog;
    const PitchColors& m_colors;
    const bool& m_viewAll;
};

QPushButton* plainButton(const QString& label, QWidget* parent)
{
    auto* b = new QPushButton(label, parent);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// A function-local static, so the last pitch and View All carry over from one edit() to the next
// for the whole run.
PitchEditorRunState& PitchDataDialog::runState()
{
    static PitchEditorRunState state;
    return state;
}

void PitchDataDialog::setNextAnswer(Script script)
{
    nextScripts().push(std::move(script));
}

void PitchDataDialog::clearNextAnswers()
{
    nextScripts().clear();
}

PitchDataDialog::PitchDataDialog(PitchEditor& editor, const PitchColors& colors, bool& viewAll, QWidget* parent)
    : RememberPosDialog(parent), m_editor(editor), m_colors(colors), m_viewAllFlag(viewAll)
{
    setObjectName(QStringLiteral("PitchDataDialog"));
    // The view gets the dialog's own copy of the colours and the flag reference, both of which
    // live as long as the dialog.
    m_picture = new PitchPictureView(*this, m_colors, m_viewAllFlag);

    auto* sideBox = new QGroupBox(tr("Batter"), this);
    m_right = new QRadioButton(tr("&Right Handed"), sideBox);
    m_left = new QRadioButton(tr("&Left Handed"), sideBox);
    m_right->setObjectName(QStringLiteral("id120"));
    m_left->setObjectName(QStringLiteral("id121"));
    auto* sideLayout = new QVBoxLayout(sideBox);
    sideLayout->addWidget(m_right);
    sideLayout->addWidget(m_left);

    m_setLocation = plainButton(tr("Se&t Location"), this);
    m_setLocation->setObjectName(QStringLiteral("id104"));
    m_viewAll = new QCheckBox(tr("View &All"), this);
    m_viewAll->setObjectName(QStringLiteral("id106"));
    m_viewAll->setChecked(m_viewAllFlag);
    m_previous = plainButton(tr("Pre&v Pitch"), this);
    m_previous->setObjectName(QStringLiteral("id112"));
    m_next = plainButton(tr("Ne&xt Pitch"), this);
    m_next->setObjectName(QStringLiteral("id111"));
    m_delete = plainButton(tr("&Delete Pitch"), this);
    m_delete->setObjectName(QStringLiteral("id116"));
    m_insert = plainButton(tr("&Insert Pitch"), this);
    m_insert->setObjectName(QStringLiteral("id117"));

    auto* typeBox = new QGroupBox(tr("Pitch Type"), this);
    auto* typeLayout = new QGridLayout(typeBox);
    // Six kinds to a column: kind 7 goes to row 1, column 1. clicked, unlike toggled, is not
    // emitted by setChecked, so showPitch can check a type without setting the model's kind.
    for (int kind = 0; kind < kPitchKindCount; ++kind) {
        auto* radio = new QRadioButton(QString::fromStdString(PitchKindLabel(kind)), typeBox);
        radio->setObjectName(QStringLiteral("id%1").arg(160 + kind));
        typeLayout->addWidget(radio, kind % 6, kind / 6);
        m_types[static_cast<std::size_t>(kind)] = radio;
        connect(radio, &QRadioButton::clicked, this, [this, kind] {
            m_editor.setKind(kind);
            m_picture->update();
        });
    }

    auto* speedBox = new QGroupBox(tr("Speed"), this);
    m_speedWhole = new QSpinBox(speedBox);
    m_speedWhole->setObjectName(QStringLiteral("id103"));
    // The speed is split into a whole part, 0 to 999, and a tenths digit, 0 to 9.
    m_speedWhole->setRange(0, 999);
    m_speedTenths = new QSpinBox(speedBox);
    m_speedTenths->setObjectName(QStringLiteral("id109"));
    m_speedTenths->setRange(0, 9);
    auto* speedLayout = new QHBoxLayout(speedBox);
    speedLayout->addWidget(m_speedWhole);
    speedLayout->addWidget(new QLabel(QStringLiteral("."), speedBox));
    speedLayout->addWidget(m_speedTenths);
    speedLayout->addStretch();

    m_strike = new QCheckBox(tr("Pitch was a strike"), this);
    m_strike->setObjectName(QStringLiteral("id114"));
    m_hit = new QCheckBox(tr("Pitch resulted in hit"), this);
    m_hit->setObjectName(QStringLiteral("id115"));
    m_pitcher = new QComboBox(this);
    m_pitcher->setObjectName(QStringLiteral("id113"));
    // The combo's indices follow pitchers() order, and pushControls sends the current index as the
    // pitcher.
    for (const PLAYER& p : m_editor.pitchers())
        m_pitcher->addItem(QString::fromStdString(fieldUtf8(p.name)));
    auto* pitcherLabel = new QLabel(tr("Pitcher:"), this);
    pitcherLabel->setBuddy(m_pitcher);

    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("id1"));
    // OK is the default button, so Return accepts. Every other button is made by plainButton with
    // auto-default off, so a focused button does not take Return.
    m_ok->setDefault(true);
    m_cancel = plainButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("id2"));

    auto* moves = new QGridLayout;
    moves->addWidget(m_setLocation, 0, 0);
    moves->addWidget(m_viewAll, 0, 1);
    moves->addWidget(m_previous, 1, 0);
    moves->addWidget(m_next, 1, 1);
    moves->addWidget(m_delete, 2, 0);
    moves->addWidget(m_insert, 2, 1);
    auto* pitcherRow = new QHBoxLayout;
    pitcherRow->addWidget(pitcherLabel);
    pitcherRow->addWidget(m_pitcher, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* controls = new QVBoxLayout;
    controls->addWidget(sideBox);
    controls->addLayout(moves);
    controls->addWidget(typeBox);
    controls->addWidget(speedBox);
    controls->addWidget(m_strike);
    controls->addWidget(m_hit);
    controls->addLayout(pitcherRow);
    controls->addStretch();
    controls->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picture, 0, Qt::AlignTop);
    layout->addLayout(controls);

    // Like the type buttons, the side radios react only to clicks, so showPitch's setChecked
    // leaves the model alone.
    connect(m_right, &QRadioButton::clicked, this, [this] {
        m_editor.setBatsRight(true);
        m_picture->update();
    });
    connect(m_left, &QRadioButton::clicked, this, [this] {
        m_editor.setBatsRight(false);
        m_picture->update();
    });
    connect(m_setLocation, &QPushButton::clicked, this, &PitchDataDialog::startLocationCapture);
    // Writes through to the caller's flag, which edit() takes from the run state, so the choice
    // holds for the next edit.
    connect(m_viewAll, &QCheckBox::toggled, this, [this](bool on) {
        m_viewAllFlag = on;
        m_picture->update();
    });
    connect(m_previous, &QPushButton::clicked, this, [this] { step(&PitchEditor::previous); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(&PitchEditor::next); });
    connect(m_insert, &QPushButton::clicked, this, [this] { step(&PitchEditor::insert); });
    connect(m_delete, &QPushButton::clicked, this, &PitchDataDialog::deletePitch);
    // These signals also fire when showPitch sets the controls; pushControls returns at once while
    // m_showing is set.
    connect(m_speedWhole, &QSpinBox::valueChanged, this, &PitchDataDialog::pushControls);
    connect(m_speedTenths, &QSpinBox::valueChanged, this, &PitchDataDialog::pushControls);
    connect(m_strike, &QCheckBox::toggled, this, &PitchDataDialog::pushControls);
    connect(m_hit, &QCheckBox::toggled, this, &PitchDataDialog::pushControls);
    connect(m_pitcher, &QComboBox::currentIndexChanged, this, &PitchDataDialog::pushControls);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Loads the controls from the model's opening pitch.
    showPitch();
}

QRadioButton* PitchDataDialog::typeButton(int kind) const
{
    // nullptr for a kind outside 0 to kPitchKindCount - 1.
    return kind >= 0 && kind < kPitchKindCount ? m_types[static_cast<std::size_t>(kind)] : nullptr;
}

void PitchDataDialog::pushControls()
{
    if (m_showing)
        return;
    // Any single change resends all five values together, so the model always gets a full set.
    PitchControls c;
    c.speedWhole = m_speedWhole->value();
    c.speedTenths = m_speedTenths->value();
    c.wasStrike = m_strike->isChecked();
    c.inPlay = m_hit->isChecked();
    c.pitcher = m_pitcher->currentIndex();
    m_editor.setControls(c);
}

void PitchDataDialog::showPitch()
{
    // The controls follow the model; their change signals must not write it back half-loaded.
    m_showing = true;
    const PitchControls& c = m_editor.controls();
    const PITCH& pitch = m_editor.current();
    m_speedWhole->setValue(c.speedWhole);
    m_speedTenths->setValue(c.speedTenths);
    m_strike->setChecked(c.wasStrike);
    m_hit->setChecked(c.inPlay);
    m_pitcher->setCurrentIndex(c.pitcher);
    (pitch.batterBatsRight ? m_right : m_left)->setChecked(true);
    // A kind out of range is shown as kPitchKindOther.
    if (QRadioButton* type = typeButton(pitch.kind >= 0 && pitch.kind < kPitchKindCount ? pitch.kind : kPitchKindOther))
        type->setChecked(true);
    m_showing = false;
    setWindowTitle(QString::fromStdString(m_editor.caption()));
    m_picture->update();
}

void PitchDataDialog::step(void (PitchEditor::*move)())
{
    (m_editor.*move)();
    showPitch();
}

void PitchDataDialog::deletePitch()
{
    // CloseOk closes the dialog as accepted. closedByDelete then lets edit() skip ok(), since
    // nothing is left to save.
    if (m_editor.remove() == PitchEditorOutcome::CloseOk) {
        m_closedByDelete = true;
        accept();
        return;
    }
    showPitch();
}

void PitchDataDialog::startLocationCapture()
{
    // Does nothing when a capture is already waiting.
    if (m_editor.awaitingLocation())
        return;
    m_editor.startLocationCapture();
    setWindowTitle(QString::fromStdString(m_editor.caption()));
    m_picture->setCursor(Qt::CrossCursor);
    const PITCH& pitch = m_editor.current();
    // (x * 2 + size) * kScale / 2 is the ball centre in view pixels. Multiplying before the
    // division keeps the half pixel: x 40 and size 10 give 90.
    const QPoint ballCentre((pitch.x * 2 + kPitchBallSize) * kScale / 2, (pitch.y * 2 + kPitchBallSize) * kScale / 2);
    QCursor::setPos(m_picture->mapToGlobal(ballCentre));
}

void PitchDataDialog::clickPicture(QPoint picturePoint)
{
    // Read before click(), because the click itself may start a capture.
    const bool wasAwaiting = m_editor.awaitingLocation();
    // A true result from click() ends the capture: the cursor is restored and the title and
    // picture refresh.
    if (m_editor.click(picturePoint.x(), picturePoint.y())) {
        endCapture();
        return;
    }
    if (!wasAwaiting && m_editor.awaitingLocation()) {
        // The click was on the ball: the capture starts, as with Set Location.
        setWindowTitle(QString::fromStdString(m_editor.caption()));
        m_picture->setCursor(Qt::CrossCursor);
    }
}

void PitchDataDialog::endCapture()
{
    m_picture->unsetCursor();
    setWindowTitle(QString::fromStdString(m_editor.caption()));
    m_picture->update();
}

bool PitchDataDialog::edit(QWidget* parent, AT_BAT& atBat, const Game* game, const Settings& settings,
                           PitchEditorMode mode, bool wasStrike, bool inPlay)
{
    std::vector<PLAYER> roster;
    if (game)
        roster = game->fieldingTeam(game->topHalf != 0).players;
    PitchEditorRunState& state = runState();
    GuiPrompter prompter(parent);
    // No half inning: a side changed here reaches the lineup through the caller, who owns the game.
    PitchEditor editor(atBat, nullptr, std::move(roster), state.lastPitch, prompter);
    if (mode == PitchEditorMode::NewPitch)
        editor.openNewPitch(wasStrike, inPlay);
    else
        editor.openBrowse();

    bool accepted = false;
    bool closedByDelete = false;
    // A queued script is used instead of the window. Its OK counts as closed by delete when no
    // pitches are left in use.
    if (Script script; nextScripts().take(script)) {
        accepted = script(editor);
        closedByDelete = accepted && editor.pitchesInUse() == 0;
    } else {
        PitchDataDialog dialog(editor, pitchColorsOf(settings), state.viewAll, parent);
        accepted = dialog.exec() == QDialog::Accepted;
        closedByDelete = dialog.closedByDelete();
    }
    // cancel() is called on the model before returning false.
    if (!accepted) {
        editor.cancel();
        return false;
    }
    // ok() is skipped after the last pitch was deleted.
    if (!closedByDelete)
        editor.ok();
    return true;
}

void PitchDataDialog::editWorkingAtBat(GameDocument& document, QWidget* parent)
{
    // Does nothing unless a game is being scored.
    if (!document.scoring())
        return;
    // Works on a copy: the document's at-bat changes only through setPitches, after OK.
    AT_BAT edited = document.workingAtBat();
    if (edit(parent, edited, &document.game(), document.settings(), PitchEditorMode::Browse))
        document.setPitches(edited);
}

} // namespace tallyvane
