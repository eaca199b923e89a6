#pragma once

// "Indicate other player(s) that were out": which runners made the other outs of a double or triple play. A
// multiple-selection list, OK and Cancel; OK with nothing selected keeps the dialog open.

#include "scoring/ChoiceDialog.h"

#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace tallyvane {

class MultipleOutDialog : public ChoiceDialog
{
    Q_OBJECT
public:
    MultipleOutDialog(const std::string& caption, const std::vector<std::string>& lines, QWidget* parent = nullptr);

    // The selected lines (0-based, in list order); nullopt for Cancel.
    static std::optional<std::vector<int>> ask(QWidget* parent, const std::string& caption,
                                               const std::vector<std::string>& lines);
    // Test hook: the next ask() returns this answer without a window.
    static void setNextAnswer(std::optional<std::vector<int>> answer);
    static void clearNextAnswers();

    std::vector<int> selectedLines() const;
    QListWidget* list() const { return m_list; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace tallyvane
