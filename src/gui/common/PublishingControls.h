#pragma once

// The publishing corner of the statistics and box score windows: the "FTP" button (its popup is Publishing's), the
// "FTP Status :" log on white, and the two baseball pictures of the bottom corners.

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

// The widgets; Publishing gives the button its popup and the log its lines.
PublishingControls makePublishingControls(QWidget* parent);

} // namespace tallyvane
