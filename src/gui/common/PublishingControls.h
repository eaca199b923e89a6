#pragma once

// The publishing corner of the statistics and box score windows: the "FTP" button with its popup ("Send HTML
// &Once", and while a game is scored "Send HTML Every %d &Seconds"), the "FTP Status :" log on white, and the two
// baseball pictures of the bottom corners.

#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tallyvane {

class PictureLabel;

struct PublishingControls
{
    QPushButton* ftp = nullptr;       // 159
    QLabel* statusLabel = nullptr;    // 103
    QPlainTextEdit* status = nullptr; // 104
    PictureLabel* pictures[2] = {};   // 135, 235
};

// live: the window was opened while a game is scored; timeDelay: the seconds between automatic sends.
PublishingControls makePublishingControls(QWidget* parent, bool live, int timeDelay);

} // namespace tallyvane
