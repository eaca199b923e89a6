#pragma once

// The address list ("Players Personal Info"): each roster player's name, birthday, phone, address, e-mail and
// note. It edits the team it is given (the roster editor hands it a copy and takes it back on OK); export to a
// comma-separated or HTML file, and e-mail through the desktop's mail program.

#include "model/Team.h"
#include "common/RememberPosDialog.h"

#include <QUrl>

#include <array>
#include <functional>

class QLineEdit;
class QTableWidget;

namespace tallyvane {

class PrintService;
class FieldEdit;

class AddressListDialog : public RememberPosDialog
{
    Q_OBJECT
public:
    AddressListDialog(Team& team, PrintService* printer, QWidget* parent = nullptr);

    static constexpr int kColumnCount = 9;

    int selectedPlayer() const { return m_selected; }

    // The buttons' and list's commands (also reached by tests).
    void chooseBirthday();
    void updateInfo();
    void clearBoxes();
    void selectRow(int row);
    void sortByColumn(int column);
    void exportList();
    // The e-mail field's address; when it is empty, every address of the list (mail to the whole team).
    void sendMail();
    void accept() override;
    void reject() override;

    // The mailto: URL the e-mail button opens; empty when there is no address to write to.
    QUrl mailUrl() const;
    // Test hook: opens mailto: URLs instead of the desktop (an empty function restores the desktop).
    static void setMailOpener(std::function<bool(const QUrl&)> opener);

    FieldEdit* nameEdit() const { return m_name; }
    QLineEdit* birthdayEdit() const { return m_birthday; }
    FieldEdit* phoneEdit() const { return m_phone; }
    FieldEdit* addressEdit() const { return m_address; }
    FieldEdit* cityEdit() const { return m_city; }
    FieldEdit* stateEdit() const { return m_state; }
    FieldEdit* zipEdit() const { return m_zip; }
    FieldEdit* emailEdit() const { return m_email; }
    FieldEdit* noteEdit() const { return m_note; }
    QTableWidget* list() const { return m_list; }
    bool sortFlag(int column) const { return m_sortFlags[static_cast<std::size_t>(column)]; }

private:
    void showPlayer();
    void rebuildList();

    Team& m_team;
    PrintService* m_printer;
    int m_selected = -1;
    std::array<bool, kColumnCount> m_sortFlags{};
    bool m_updating = false;

    FieldEdit* m_name;
    QLineEdit* m_birthday;
    FieldEdit* m_phone;
    FieldEdit* m_address;
    FieldEdit* m_city;
    FieldEdit* m_state;
    FieldEdit* m_zip;
    FieldEdit* m_email;
    FieldEdit* m_note;
    QTableWidget* m_list;
};

} // namespace tallyvane
