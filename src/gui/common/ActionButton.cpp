/*
 * Builds a button with a 24-by-24 icon from the program's SVG resources, a tooltip and the object
 * name "id<number>". It never becomes the default button just by taking focus.
 */
#include "common/ActionButton.h"

#include <QIcon>
#include <QPushButton>

namespace tallyvane {

QPushButton* actionButton(QWidget* parent, const QString& label, const QString& picture, const QString& tip, int id)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/pictures/%1.svg").arg(picture)), label, parent);
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
    b->setObjectName(QStringLiteral("id%1").arg(id));
    b->setAutoDefault(false);
    return b;
}

} // namespace tallyvane
