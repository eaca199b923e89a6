#pragma once

#include "common/RememberPosDialog.h"

class QComboBox;

namespace tallyvane {

// Select Position: one of the 32 position names, preselected with the given position.
class SelectPositionDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    SelectPositionDialog(int position, QWidget* parent = nullptr);

    // The chosen position; the given one when nothing was selected.
    int position() const { return m_position; }
    QComboBox* list() const { return m_list; }

    void accept() override;

private:
    int m_position;
    QComboBox* m_list;
};

} // namespace tallyvane
