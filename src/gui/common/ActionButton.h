#pragma once

// A push button that shows a picture of its action beside its short label (such as "&P" for print): the letter
// stays the label and the accelerator, the tooltip names the action.

#include <QString>

class QPushButton;
class QWidget;

namespace tallyvane {

// picture: the name of an SVG in the program's pictures without ".svg" ("action-print"); id: the control number,
// kept as the object name "id<number>" so tests find the button.
QPushButton* actionButton(QWidget* parent, const QString& label, const QString& picture, const QString& tip, int id);

} // namespace tallyvane
