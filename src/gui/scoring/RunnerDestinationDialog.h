#pragma once

// "%s Goes To ?": where a runner went on another player's play. A click on a base from his own base on answers
// that base (his own: he stays); a base behind him is ignored. Out answers kHighBaseOut (out going to the next
// base); "Out at 3rd" and "Out at Home", shown where they are two or more bases ahead, answer kOutAtBase + that
// base; closing the window answers 0 (he stays). Keys 1 to 4 click the bases, O clicks Out, H Out at Home.

#include "scoring/ChoiceDialog.h"
#include "scoring/ScorerDialogs.h"

class QCheckBox;
class QPushButton;

namespace tallyvane {

class RunnerDestinationDialog : public ChoiceDialog
{
    Q_OBJECT
public:
    explicit RunnerDestinationDialog(const RunnerPrompt& prompt, QWidget* parent = nullptr);

    static int ask(QWidget* parent, const RunnerPrompt& prompt);
    // Test hook: the next ask() returns this answer (a base, kHighBaseOut or 0) without a window.
    static void setNextAnswer(int answer);
    static void clearNextAnswers();

    int answer() const { return m_answer; }
    QCheckBox* baseBox(int base) const;
    QPushButton* outButton() const { return m_out; }
    // The "Out at" button of a base, or nullptr where the dialog has none.
    QPushButton* outAtButton(int base) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clickBase(int base);

    int m_runnerBase;
    int m_answer = 0;
    QCheckBox* m_bases[4];
    QPushButton* m_out;
    QPushButton* m_outAt[4] = {};
};

} // namespace tallyvane
