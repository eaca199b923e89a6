#pragma once

// "Select Applicable Games To Analyze": the games of the statistics, the spray chart or the pitching plots, chosen
// from a folder's game files, and for the statistics the club. The rules and messages are the core's
// (GameSelection); this shows them and hands back the choice.

#include "common/RememberPosDialog.h"
#include "files/GameSelection.h"

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace tallyvane {

class GameSelectionDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    enum class Form
    {
        Statistics,   // with the club to analyse
        SprayChart,   // games only
        PitchingPlots // games only
    };

    // Opens on folder (the last folder of the run, or the current directory, when empty).
    explicit GameSelectionDialog(Form form, const QString& folder = {}, QWidget* parent = nullptr);

    // The answer, once the dialog ended with OK.
    const std::vector<std::string>& games() const { return m_selection.games(); }
    std::string club() const;
    bool allTeams() const;

    // The buttons and the lists (also reached by tests).
    QListWidget* fileList() const { return m_files; }
    QListWidget* chosenList() const { return m_chosen; }
    QComboBox* clubList() const { return m_clubs; }
    QLabel* heading() const { return m_heading; }
    QString folder() const { return m_folder; }
    void openFolder(const QString& folder);
    // A double click: a file is chosen, a folder opened.
    void fileActivated(QListWidgetItem* item);
    void selectGame();
    void selectAll();
    void removeGame();
    void accept() override;
    void reject() override;

private:
    void fillFileList();
    void fileChosen(QListWidgetItem* item);
    void fillClubs();
    std::string pathOf(const QListWidgetItem* item) const;

    Form m_form;
    GameSelection m_selection;
    std::vector<FileListEntry> m_entries;
    QString m_folder;
    QLabel* m_heading;
    QListWidget* m_files;
    QListWidget* m_chosen;
    QLabel* m_clubLabel;
    QComboBox* m_clubs;
};

} // namespace tallyvane
