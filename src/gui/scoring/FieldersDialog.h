#pragma once

// "Enter Fielders" (and its error and assist modes): the scorer clicks the fielders on the field in the order they
// handled the ball. Only the positions the core says are in the field are shown. The answer is the positions
// clicked, as they stand after Clear All / Clear Last; closing the window keeps them too, since every click is
// recorded the moment it is made.

#include "scoring/ChoiceDialog.h"
#include "scoring/ScorerDialogs.h"

#include <map>
#include <vector>

class QLineEdit;
class QPushButton;

namespace tallyvane {

class FieldersDialog : public ChoiceDialog
{
    Q_OBJECT
public:
    FieldersDialog(FieldersMode mode, const std::vector<int>& positionsShown, QWidget* parent = nullptr);

    static std::vector<int> ask(QWidget* parent, FieldersMode mode, const std::vector<int>& positionsShown);
    // Test hook: the next ask() returns these positions without a window.
    static void setNextAnswer(std::vector<int> positions);
    static void clearNextAnswers();

    const std::vector<int>& positions() const { return m_positions; }
    // The button of a position (1 to 10, 14 to 22), nullptr when the dialog has none for it.
    QPushButton* positionButton(int position) const;
    QPushButton* clearAllButton() const { return m_clearAll; }
    QPushButton* clearLastButton() const { return m_clearLast; }
    QPushButton* okButton() const { return m_ok; }
    QLineEdit* fieldedByEdit() const { return m_fieldedBy; }

private:
    void clickPosition(int position);
    void showList();

    FieldersMode m_mode;
    std::vector<int> m_positions;
    std::map<int, QPushButton*> m_buttons;
    QLineEdit* m_fieldedBy;
    QPushButton* m_clearAll;
    QPushButton* m_clearLast;
    QPushButton* m_ok;
};

} // namespace tallyvane
