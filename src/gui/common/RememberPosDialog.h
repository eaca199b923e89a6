#pragma once

// A dialog that opens where the last dialog of its class was closed, for the length of the run.

#include <QDialog>

namespace tallyvane {

class RememberPosDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RememberPosDialog(QWidget* parent = nullptr);

    // Forgets every remembered position (tests).
    static void forgetPositions();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_placed = false;
};

} // namespace tallyvane
