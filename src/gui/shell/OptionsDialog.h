#pragma once

// Options: display colours, prompts and sounds, league counts, HTML look and FTP server. Works on copies; only OK
// changes the settings in memory (they reach the file at the end of the run).

#include "common/RememberPosDialog.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace tallyvane {

class ShellContext;
class ColorSwatch;

class OptionsDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(ShellContext& shell, QWidget* parent = nullptr);

    // Presets of the two "Reset to defaults" buttons (not the built-in start-up defaults).
    static const std::array<uint32_t, 9> kDisplayPresets;
    static const std::array<uint32_t, 6> kHtmlPresets;

    // Test hook: the next colour chooser answers this colour (an invalid colour cancels) without a window.
    static void setNextColor(const QColor& color);

    void changeDisplayColor();
    void changeHtmlColor();
    void resetDisplayColors();
    void resetHtmlColors();

    void accept() override;

    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* displayColorList() const { return m_displayList; }
    QComboBox* htmlColorList() const { return m_htmlList; }
    ColorSwatch* displaySwatch() const { return m_displaySwatch; }
    ColorSwatch* htmlSwatch() const { return m_htmlSwatch; }
    QComboBox* faceList() const { return m_faces; }
    QCheckBox* hitToBox() const { return m_hitTo; }
    QCheckBox* pitchDataBox() const { return m_pitchData; }
    QCheckBox* soundBox() const { return m_sound; }
    QCheckBox* inningPromptBox() const { return m_inningPrompt; }
    QSpinBox* strikesSpin() const { return m_strikes; }
    QSpinBox* ballsSpin() const { return m_balls; }
    QSpinBox* outsSpin() const { return m_outs; }
    QSpinBox* inningsSpin() const { return m_innings; }
    QSpinBox* bodySizeSpin() const { return m_bodySize; }
    QSpinBox* headerSizeSpin() const { return m_headerSize; }
    QLineEdit* serverEdit() const { return m_server; }
    QLineEdit* userEdit() const { return m_user; }
    QLineEdit* passwordEdit() const { return m_password; }
    QLineEdit* uploadDirEdit() const { return m_uploadDir; }
    QSpinBox* timeDelaySpin() const { return m_timeDelay; }

private:
    QWidget* displayTab();
    QWidget* leagueTab();
    QWidget* htmlTab();
    QWidget* serverTab();
    bool chooseColor(uint32_t& value, bool htmlGroup);

    ShellContext& m_shell;
    std::array<uint32_t, 9> m_display{};
    std::array<uint32_t, 6> m_html{};

    QTabWidget* m_tabs = nullptr;
    QComboBox* m_displayList = nullptr;
    ColorSwatch* m_displaySwatch = nullptr;
    QCheckBox* m_hitTo = nullptr;
    QCheckBox* m_pitchData = nullptr;
    QCheckBox* m_sound = nullptr;
    QCheckBox* m_inningPrompt = nullptr;
    QSpinBox* m_strikes = nullptr;
    QSpinBox* m_balls = nullptr;
    QSpinBox* m_outs = nullptr;
    QSpinBox* m_innings = nullptr;
    QComboBox* m_htmlList = nullptr;
    ColorSwatch* m_htmlSwatch = nullptr;
    QComboBox* m_faces = nullptr;
    QSpinBox* m_bodySize = nullptr;
    QSpinBox* m_headerSize = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_uploadDir = nullptr;
    QSpinBox* m_timeDelay = nullptr;
};

} // namespace tallyvane
