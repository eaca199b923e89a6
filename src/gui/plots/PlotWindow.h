#pragma once

// What the spray chart and the pitching plots share: their games (the chosen files, or the game being scored with
// its working at-bat, followed as it changes), the players' drop-down lists keyed by the names as stored, the
// Print and Printer Setup buttons, and telling which files could not be read.

#include "common/GameDocument.h"
#include "common/RememberPosAndHandleAccelDialog.h"
#include "files/GameFileSource.h"
#include "print/PrintJob.h"

#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QPainter;
class QPushButton;

namespace tallyvane {

class PrintService;
struct Settings;

struct PlotWindowSetup
{
    Settings* settings = nullptr;     // the pitch colours
    PrintService* printer = nullptr;  // the shared printer, for Printer Setup
    GameDocument* document = nullptr; // while a game is scored: the window follows it
    std::vector<std::string> games;   // otherwise the game files
};

// A plot's picture: painted into the whole widget, opening at the scorecard panes' zoom of its own size and growing
// with the window.
class PlotPictureView : public QWidget
{
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    PlotPictureView(QWidget* parent, const QSizeF& natural, Paint paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint m_paint;
};

class PlotWindow : public RememberPosAndHandleAccelDialog
{
    Q_OBJECT
public:
    PlotWindow(PlotWindowSetup setup, QWidget* parent);
    ~PlotWindow() override;

    bool live() const { return !m_files; }
    // The window's page, as "&P" prints it.
    virtual std::unique_ptr<PrintJob> printJobOf() const = 0;
    // "&P": the desktop's print dialog on the shared printer, then the page.
    void print();

protected:
    // Runs use over the window's games.
    void withGames(const std::function<void(GameSource&)>& use);
    // The followed game changed: lists and pictures again.
    virtual void gameChanged() = 0;
    // Fills a list with names as stored (shown decoded), keeping the chosen one by its stored bytes.
    static void fillNames(QComboBox* list, const std::vector<std::string>& names);
    static std::string chosenName(const QComboBox* list);
    // Chooses the entry of that stored name; false, and the list as it was, when it is not in the list.
    static bool chooseName(QComboBox* list, const std::string& name);
    QPushButton* printButton();
    QPushButton* printerSetupButton(const QString& text);
    void tellUnread(const std::vector<std::string>& unread);
    // The chosen game files as shown on paper.
    QStringList gamePaths() const;
    // With a game in progress: the pitcher in the field and the working at-bat's batter, as stored.
    std::string fieldPitcher() const;
    std::string workingBatter() const;

    PlotWindowSetup m_setup;

private:
    std::unique_ptr<GameFileSource> m_files;
    std::vector<std::string> m_toldUnread;
};

} // namespace tallyvane
