/*
 * Builds the four-tab Options dialog and moves values between it and the shell's settings. The
 * constructor copies the fifteen colour settings into m_display and m_html through the
 * member-pointer tables, and every other widget starts from the current settings. Choosing or
 * resetting a colour only changes those copies and the swatch. accept() writes every widget value
 * and both colour copies back into the settings and closes with cmd::ResultOk; nothing else here
 * writes the settings. The colour chooser keeps a separate set of custom colours for each group,
 * and setNextColor can answer it without opening a window.
 */
#include "shell/OptionsDialog.h"

#include "common/CommandIds.h"
#include "common/PictureLabel.h"
#include "shell/ColorSwatch.h"
#include "shell/ShellContext.h"
#include "views/PaneColors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace tallyvane {

// Entry i is copied into m_display[i], so the order must match kDisplayNames and displayFields().
const std::array<uint32_t, 9> OptionsDialog::kDisplayPresets = {16777215, 16777088, 12632256, 0,  16711680,
                                                                16776960, 8454143,  8454016,  255};
// Matched by index with kHtmlNames and htmlFields(), like the display presets.
const std::array<uint32_t, 6> OptionsDialog::kHtmlPresets = {14680061, 8404992, 16777215, 15658734, 0, 16777215};

namespace {

// Combo box labels. Entry i names the colour held in m_display[i] and written to
// displayFields()[i], so the three lists must stay in the same order.
const char* const kDisplayNames[] = {"Lineup 1st Player Background Color",
                                     "Lineup Highlight Color",
                                     "Lineup 2nd Player Background Color",
                                     "Lineup Text Color",
                                     "Hit To Line Color",
                                     "Pitch Data Current Ball Color",
                                     "Pitch Data Strike Ball Color",
                                     "Pitch Data Not Strike Ball Color",
                                     "Pitch Data Hit Ball Color"};
// HTML colour labels, matched by index with m_html and htmlFields().
const char* const kHtmlNames[] = {"Page Background Color",
                                  "Header Background Color",
                                  "Primary Row Background Color",
                                  "Alternate Row Background Color",
                                  "Font Color",
                                  "Header Font Color"};

// Pointers to the Settings members for the display colours. The constructor reads them and
// accept() writes them as settings.*field, so their order decides which combo entry edits which
// setting.
std::array<uint32_t Settings::*, 9> displayFields()
{
    return {&Settings::lineupFirstPlayerBkgdColor,
            &Settings::lineupHighlightColor,
            &Settings::lineupSecondPlayerBkgdColor,
            &Settings::lineupTextColor,
            &Settings::hitToLineColor,
            &Settings::pitchDataCurrentBallColor,
            &Settings::pitchDataStrikeBallColor,
            &Settings::pitchDataNotStrikeBallColor,
            &Settings::pitchDataHitBallColor};
}

// The same index-to-member mapping for the HTML colours.
std::array<uint32_t Settings::*, 6> htmlFields()
{
    return {&Settings::htmlPageBgColor,       &Settings::htmlHeaderColor, &Settings::htmlPrimaryRowColor,
            &Settings::htmlAlternateRowColor, &Settings::htmlFontColor,   &Settings::htmlHeaderFontColor};
}

// The chooser's 16 custom colours, one set per colour group, white until first changed; they last the run.
std::array<QColor, 16>& customColors(bool htmlGroup)
{
    // Initialized once, on the first call. The html array on the next line is copied from it at
    // that moment, so both groups start alike and afterwards change independently.
    static std::array<QColor, 16> display = [] {
        std::array<QColor, 16> a;
        a.fill(Qt::white);
        return a;
    }();
    static std::array<QColor, 16> html = display;
    return htmlGroup ? html : display;
}

// Shared by setNextColor and chooseColor. The first sets it and the first chooser that reads it
// clears it, so one queued colour answers one chooser only.
std::optional<QColor>& nextColor()
{
    static std::optional<QColor> color;
    return color;
}

// Makes a centred spin box named "id" plus its number (302 gives "id302"), clamped to low..high. A
// stored value outside the range is shown clamped; for example, 12 innings with range 1 to 9 shows
// 9, and accept() then writes 9 back.
QSpinBox* spin(QWidget* parent, int id, int low, int high, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QStringLiteral("id%1").arg(id));
    s->setRange(low, high);
    s->setValue(value);
    s->setAlignment(Qt::AlignCenter);
    return s;
}

// Makes a line edit named "id" plus its number (502 gives "id502"). The text is set before the
// 259-character limit, so a longer stored value is cut to 259 when the limit is applied.
QLineEdit* edit(QWidget* parent, int id, const std::string& text)
{
    auto* e = new QLineEdit(QString::fromStdString(text), parent);
    e->setObjectName(QStringLiteral("id%1").arg(id));
    e->setMaxLength(259);
    return e;
}

} // namespace

// Queues the answer for the next chooseColor call; an invalid colour makes that call return false.
void OptionsDialog::setNextColor(const QColor& color)
{
    nextColor() = color;
}

// The colour copies are filled before the tabs are built, because displayTab() and htmlTab() show
// m_display[0] and m_html[0] in their swatches.
OptionsDialog::OptionsDialog(ShellContext& shell, QWidget* parent) : RememberPosDialog(parent), m_shell(shell)
{
    setWindowTitle(QString::fromLatin1(kAppShortName) + tr(" Options"));
    setObjectName(QStringLiteral("OptionsDialog"));
    const auto display = displayFields();
    for (std::size_t i = 0; i < display.size(); ++i)
        m_display[i] = m_shell.settings.*display[i];
    const auto html = htmlFields();
    for (std::size_t i = 0; i < html.size(); ++i)
        m_html[i] = m_shell.settings.*html[i];

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("id101"));
    m_tabs->setUsesScrollButtons(false);
    m_tabs->addTab(displayTab(), tr("Display Options"));
    m_tabs->addTab(leagueTab(), tr("League Options"));
    m_tabs->addTab(htmlTab(), tr("HTML Options"));
    m_tabs->addTab(serverTab(), tr("Server Options"));
    m_tabs->setCurrentIndex(0);

    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("id1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("id2"));
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
    // Two copies of one picture flank the buttons, and the stretches on both sides keep OK and
    // Cancel centred between them.
    auto* left = new PictureLabel(this);
    left->setResource(501);
    auto* right = new PictureLabel(this);
    right->setResource(501);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(left);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
}

// Builds the display colour picker and the four prompt and sound check boxes, each box checked
// from the current settings.
QWidget* OptionsDialog::displayTab()
{
    const Settings& s = m_shell.settings;
    auto* tab = new QWidget;
    m_displayList = new QComboBox(tab);
    m_displayList->setObjectName(QStringLiteral("id201"));
    for (const char* name : kDisplayNames)
        m_displayList->addItem(QString::fromLatin1(name));
    m_displaySwatch = new ColorSwatch(tab);
    m_displaySwatch->setObjectName(QStringLiteral("id202"));
    auto* change = new QPushButton(tr("Change..."), tab);
    change->setObjectName(QStringLiteral("id203"));
    auto* reset = new QPushButton(tr("Reset to defaults"), tab);
    reset->setObjectName(QStringLiteral("id208"));
    m_hitTo = new QCheckBox(tr("&Prompt for \"Hit To\" Location"), tab);
    m_hitTo->setObjectName(QStringLiteral("id204"));
    m_hitTo->setChecked(s.recordHitToData);
    m_pitchData = new QCheckBox(tr("&Prompt for \"Pitch Data\""), tab);
    m_pitchData->setObjectName(QStringLiteral("id205"));
    m_pitchData->setChecked(s.recordPitchData);
    m_sound = new QCheckBox(tr("&Use Sound Effects"), tab);
    m_sound->setObjectName(QStringLiteral("id206"));
    m_sound->setChecked(s.soundIsOn);
    m_inningPrompt = new QCheckBox(tr("&Auto Prompt for Next Inning"), tab);
    m_inningPrompt->setObjectName(QStringLiteral("id207"));
    m_inningPrompt->setChecked(s.promptForInningAdvance);

    // Shows the copied colour of the entry picked. Index -1, which comes from an emptied list, is
    // skipped.
    connect(m_displayList, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            m_displaySwatch->setColor(colorFromSetting(m_display[static_cast<std::size_t>(i)]));
    });
    connect(change, &QPushButton::clicked, this, &OptionsDialog::changeDisplayColor);
    connect(reset, &QPushButton::clicked, this, &OptionsDialog::resetDisplayColors);
    // The list is already at entry 0 after its first addItem, so this emits no signal and the
    // swatch has to be set by hand on the next line.
    m_displayList->setCurrentIndex(0);
    m_displaySwatch->setColor(colorFromSetting(m_display[0]));

    auto* layout = new QGridLayout(tab);
    layout->addWidget(m_displayList, 0, 0, 1, 2);
    layout->addWidget(m_displaySwatch, 1, 0);
    layout->addWidget(change, 1, 1);
    layout->addWidget(reset, 2, 1);
    layout->addWidget(m_hitTo, 3, 0, 1, 2);
    layout->addWidget(m_pitchData, 4, 0, 1, 2);
    layout->addWidget(m_sound, 5, 0, 1, 2);
    layout->addWidget(m_inningPrompt, 6, 0, 1, 2);
    layout->setRowStretch(7, 1);
    return tab;
}

// The four counts are edited only through spin boxes, so accept() can write back only values
// inside these ranges.
QWidget* OptionsDialog::leagueTab()
{
    const Settings& s = m_shell.settings;
    auto* tab = new QWidget;
    m_strikes = spin(tab, 302, 1, 3, s.strikesPerOut);
    m_balls = spin(tab, 305, 1, 4, s.ballsPerWalk);
    m_outs = spin(tab, 308, 1, 10, s.outsPerInning);
    m_innings = spin(tab, 311, 1, 9, s.inningsPerGame);
    auto* form = new QFormLayout(tab);
    form->addRow(tr("Strikes per out"), m_strikes);
    form->addRow(tr("Balls per walk"), m_balls);
    form->addRow(tr("Outs per inning"), m_outs);
    form->addRow(tr("Innings per game"), m_innings);
    return tab;
}

// Builds the HTML colour picker like displayTab(), plus the font face list and the two font size
// boxes.
QWidget* OptionsDialog::htmlTab()
{
    const Settings& s = m_shell.settings;
    auto* tab = new QWidget;
    m_htmlList = new QComboBox(tab);
    m_htmlList->setObjectName(QStringLiteral("id401"));
    for (const char* name : kHtmlNames)
        m_htmlList->addItem(QString::fromLatin1(name));
    m_htmlSwatch = new ColorSwatch(tab);
    m_htmlSwatch->setObjectName(QStringLiteral("id402"));
    auto* change = new QPushButton(tr("Change..."), tab);
    change->setObjectName(QStringLiteral("id403"));
    auto* reset = new QPushButton(tr("Reset to defaults"), tab);
    reset->setObjectName(QStringLiteral("id406"));
    m_faces = new QComboBox(tab);
    m_faces->setObjectName(QStringLiteral("id404"));
    // Two generic entries come before the installed font families, so a stored name equal to
    // either of them selects that entry.
    m_faces->addItem(QStringLiteral("Variable Width"));
    m_faces->addItem(QStringLiteral("Fixed Width"));
    // A face whose name the settings file cannot keep whole is not offered.
    for (const QString& family : QFontDatabase::families())
        if (family.toStdString().size() <= kMaxFaceNameText)
            m_faces->addItem(family);
    // Matches exactly and case-sensitively. A stored name not in the list gives -1, which leaves
    // no face selected, and accept() then keeps the stored name.
    m_faces->setCurrentIndex(
        m_faces->findText(QString::fromStdString(s.htmlFontFaceName), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_bodySize = spin(tab, 409, 1, 20, s.htmlBodyFontSize);
    m_headerSize = spin(tab, 412, 1, 20, s.htmlHeaderFontSize);

    // Shows the copied colour of the HTML entry picked, skipping index -1 as on the display tab.
    connect(m_htmlList, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            m_htmlSwatch->setColor(colorFromSetting(m_html[static_cast<std::size_t>(i)]));
    });
    connect(change, &QPushButton::clicked, this, &OptionsDialog::changeHtmlColor);
    connect(reset, &QPushButton::clicked, this, &OptionsDialog::resetHtmlColors);
    m_htmlList->setCurrentIndex(0);
    m_htmlSwatch->setColor(colorFromSetting(m_html[0]));

    auto* layout = new QGridLayout(tab);
    layout->addWidget(m_htmlList, 0, 0, 1, 2);
    layout->addWidget(m_htmlSwatch, 1, 0);
    layout->addWidget(change, 1, 1);
    layout->addWidget(reset, 2, 1);
    layout->addWidget(new QLabel(tr("Font :"), tab), 3, 0);
    layout->addWidget(m_faces, 3, 1);
    layout->addWidget(new QLabel(tr("Font Size:"), tab), 4, 0);
    layout->addWidget(m_bodySize, 4, 1);
    layout->addWidget(new QLabel(tr("Header Size:"), tab), 5, 0);
    layout->addWidget(m_headerSize, 5, 1);
    layout->setRowStretch(6, 1);
    return tab;
}

// Fills the server fields from the settings. The password box masks its text, but the text is the
// stored value.
QWidget* OptionsDialog::serverTab()
{
    const Settings& s = m_shell.settings;
    auto* tab = new QWidget;
    m_server = edit(tab, 502, s.serverName);
    m_user = edit(tab, 504, s.userName);
    m_password = edit(tab, 506, s.password);
    m_password->setEchoMode(QLineEdit::Password);
    m_uploadDir = edit(tab, 508, s.uploadDir);
    // Delay for timed uploads in seconds, kept between 10 and 300.
    m_timeDelay = spin(tab, 510, 10, 300, s.timeDelay);
    auto* delay = new QHBoxLayout;
    delay->addWidget(m_timeDelay);
    delay->addWidget(new QLabel(tr("seconds"), tab));
    auto* form = new QFormLayout(tab);
    form->addRow(tr("Server Name:"), m_server);
    form->addRow(tr("User Name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Upload Directory:"), m_uploadDir);
    form->addRow(tr("Delay for Timed Uploads:"), delay);
    return tab;
}

// Opens a chooser that starts from value. When a colour is chosen, it is stored in value and the
// method returns true. A cancelled chooser or an invalid queued colour returns false and leaves
// value unchanged.
bool OptionsDialog::chooseColor(uint32_t& value, bool htmlGroup)
{
    QColor chosen;
    auto& custom = customColors(htmlGroup);
    // A queued colour answers without opening a window and is used up.
    if (nextColor()) {
        chosen = *nextColor();
        nextColor().reset();
    } else {
        // QColorDialog keeps one set of custom colours for the whole program. This group's set is
        // loaded before the chooser and saved back after it, even on cancel, which keeps the
        // display and HTML sets apart.
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, custom[static_cast<std::size_t>(i)]);
        chosen = QColorDialog::getColor(colorFromSetting(value), this);
        for (int i = 0; i < 16; ++i)
            custom[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
    }
    if (!chosen.isValid())
        return false;
    value = settingFromColor(chosen);
    return true;
}

// Changes the selected display entry's copy, and refreshes the swatch only when a colour was
// actually chosen.
void OptionsDialog::changeDisplayColor()
{
    const int i = m_displayList->currentIndex();
    if (i >= 0 && chooseColor(m_display[static_cast<std::size_t>(i)], false))
        m_displaySwatch->setColor(colorFromSetting(m_display[static_cast<std::size_t>(i)]));
}

void OptionsDialog::changeHtmlColor()
{
    const int i = m_htmlList->currentIndex();
    if (i >= 0 && chooseColor(m_html[static_cast<std::size_t>(i)], true))
        m_htmlSwatch->setColor(colorFromSetting(m_html[static_cast<std::size_t>(i)]));
}

// Replaces every display colour copy with the presets and refreshes the swatch for the entry
// shown. The settings change only if OK follows.
void OptionsDialog::resetDisplayColors()
{
    m_display = kDisplayPresets;
    const int i = m_displayList->currentIndex();
    if (i >= 0)
        m_displaySwatch->setColor(colorFromSetting(m_display[static_cast<std::size_t>(i)]));
}

// Same as resetDisplayColors, for the HTML group.
void OptionsDialog::resetHtmlColors()
{
    m_html = kHtmlPresets;
    const int i = m_htmlList->currentIndex();
    if (i >= 0)
        m_htmlSwatch->setColor(colorFromSetting(m_html[static_cast<std::size_t>(i)]));
}

// Writes every tab back into the shell's settings. The colour copies go through the same
// member-pointer tables used to read them.
void OptionsDialog::accept()
{
    Settings& s = m_shell.settings;
    s.soundIsOn = m_sound->isChecked();
    s.recordPitchData = m_pitchData->isChecked();
    s.recordHitToData = m_hitTo->isChecked();
    s.promptForInningAdvance = m_inningPrompt->isChecked();
    const auto display = displayFields();
    for (std::size_t i = 0; i < display.size(); ++i)
        s.*display[i] = m_display[i];
    s.strikesPerOut = m_strikes->value();
    s.ballsPerWalk = m_balls->value();
    s.outsPerInning = m_outs->value();
    s.inningsPerGame = m_innings->value();
    const auto html = htmlFields();
    for (std::size_t i = 0; i < html.size(); ++i)
        s.*html[i] = m_html[i];
    // The index is -1 only when the stored face was not found in the list, and then the stored
    // name stays.
    if (m_faces->currentIndex() >= 0)
        s.htmlFontFaceName = m_faces->currentText().toStdString();
    s.htmlBodyFontSize = m_bodySize->value();
    s.htmlHeaderFontSize = m_headerSize->value();
    // Blanks at the ends of a name are no part of it (and would not read back from the settings file).
    const std::string server = m_server->text().trimmed().toStdString();
    const std::string user = m_user->text().trimmed().toStdString();
    // Compared before the new names are stored, since afterwards both sides would be equal.
    // setPassword gets this flag together with the password text, which is not trimmed.
    const bool accountChanged = s.serverName != server || s.userName != user;
    s.serverName = server;
    s.userName = user;
    m_shell.setPassword(m_password->text().toStdString(), this, accountChanged);
    // The upload directory is trimmed like the names.
    s.uploadDir = m_uploadDir->text().trimmed().toStdString();
    s.timeDelay = m_timeDelay->value();
    // The publishing windows that show Time Delay in a menu item do not exist yet; nothing else to tell.
    done(cmd::ResultOk);
}

} // namespace tallyvane
