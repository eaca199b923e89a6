#pragma once

// "Modify At Bat Details": who batted and ran, the pitchers and up to which action each pitched, the pitcher
// responsible for the out, the fielders of the out and each base path's error fielder and type. It shows the lists
// the core prepared and reports the entries left selected; the core writes them into the working at-bat. The
// error-type lists refuse the Passed Ball changes at once, with the core's message.

#include "common/RememberPosDialog.h"
#include "scoring/AtBatDetails.h"

#include <map>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace tallyvane {

class AtBatDetailsDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    // Control ids of the lists.
    enum Control
    {
        Batter = 160,
        Runner = 161,
        FirstPitcher = 162,      // 162 to 164
        FirstOutFielder = 165,   // 165 to 168
        FirstErrorFielder = 169, // 169 to 172, home to first first
        FirstErrorType = 173,    // 173 to 176
        FirstLastEvent = 190,    // 190 to 192
        OutPitcher = 193,
        LastEventLabel = 195
    };

    explicit AtBatDetailsDialog(const AtBatDetailsView& view, QWidget* parent = nullptr);

    // The entries selected now.
    AtBatDetailsAnswer answer() const;
    QComboBox* combo(int id) const;
    QLabel* lastEventLabel() const { return m_lastEvent; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // OK: the entries selected; Cancel: nullopt.
    static std::optional<AtBatDetailsAnswer> ask(QWidget* parent, const AtBatDetailsView& view);
    // Test hook: the next ask() returns this without a window (nullopt for Cancel).
    static void setNextAnswer(std::optional<AtBatDetailsAnswer> answer);
    static void clearNextAnswers();

private:
    QComboBox* addCombo(int id, const std::vector<std::string>& entries, const ShownName& shown);
    void errorTypeChosen(int path, int index);

    AtBatDetailsView m_view;
    std::map<int, QComboBox*> m_combos;
    QLabel* m_lastEvent;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace tallyvane
