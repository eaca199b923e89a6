#pragma once

// "Select Courtesy Runner For %s" and "Select Courtesy Batter For %s": one list of the batting team's roster
// players. The answer is the roster entry chosen, or none; the core applies it to the working at-bat.

#include "common/RememberPosDialog.h"
#include "scoring/CourtesyPlayers.h"

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace tallyvane {

class CourtesyPlayerDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    CourtesyPlayerDialog(CourtesyKind kind, const std::string& caption, const std::vector<std::string>& lines,
                         QWidget* parent = nullptr);

    // The roster entry selected, -1 while none.
    int selected() const;
    QComboBox* combo() const { return m_combo; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // OK: the entry selected (-1 for none); Cancel: nullopt.
    static std::optional<int> ask(QWidget* parent, CourtesyKind kind, const std::string& caption,
                                  const std::vector<std::string>& lines);
    // Test hook: the next ask() returns this without a window (nullopt for Cancel).
    static void setNextAnswer(std::optional<int> answer);
    static void clearNextAnswers();

private:
    QComboBox* m_combo;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace tallyvane
