#pragma once

#include "common/RememberPosDialog.h"

namespace tallyvane {

// The About box: version line, two pictures beside the OK button and a button that opens the program's web site.
class AboutDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static QString webSite();
};

} // namespace tallyvane
