#include "common/RememberPosAndHandleAccelDialog.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"

namespace tallyvane {

RememberPosAndHandleAccelDialog::RememberPosAndHandleAccelDialog(QWidget* parent) : RememberPosDialog(parent)
{
    // The scoring commands' own rules keep them to a game in progress; help is always there.
    CommandTable::passKeys(this, {cmd::GameSave, cmd::Substitutions, cmd::CourtesyBatter, cmd::CourtesyRunner,
                                  cmd::ReloadGame, cmd::HelpIndex});
}

} // namespace tallyvane
