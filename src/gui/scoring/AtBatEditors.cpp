/*
 * Three editors of the working at-bat, each following the same steps: refuse when the document is
 * not scoring, take what the dialog shows from the document, ask the dialog, and only for an
 * answer have the document apply it. Each returns true only when an answer was given and, for the
 * note and the courtesy player, the document accepted it.
 */
#include "scoring/AtBatEditors.h"

#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "scoring/AtBatDetails.h"
#include "scoring/AtBatDetailsDialog.h"
#include "scoring/CourtesyPlayerDialog.h"
#include "scoring/NoteDialog.h"

namespace tallyvane {

bool AtBatEditors::editDetails(GameDocument& document, QWidget* parent)
{
    if (!document.scoring())
        return false;
    // openDetails runs before the dialog, so whatever it does to the at-bat stays even when the
    // answer is Cancel.
    const AtBatDetailsView view = document.openDetails();
    const std::optional<AtBatDetailsAnswer> answer = AtBatDetailsDialog::ask(parent, view);
    // Scoring is checked again after the dialog returns, before the answer is applied to the
    // document.
    if (!answer || !document.scoring())
        return false;
    // The prompter lets applyDetails ask its follow-up questions in windows parented to the same
    // widget.
    GuiPrompter prompter(parent);
    document.applyDetails(*answer, &prompter);
    return true;
}

bool AtBatEditors::editNote(GameDocument& document, QWidget* parent)
{
    if (!document.scoring())
        return false;
    const std::optional<QString> text = NoteDialog::ask(parent, QString::fromStdString(document.openNote()));
    // false on Cancel, and also when storeNote does not store the text.
    return text && document.storeNote(text->toStdString());
}

bool AtBatEditors::chooseCourtesyPlayer(GameDocument& document, CourtesyKind kind, QWidget* parent)
{
    if (!document.scoring())
        return false;
    const std::optional<int> chosen = CourtesyPlayerDialog::ask(
        parent, kind, courtesyCaption(kind, document.workingAtBat()), courtesyLines(document.game()));
    // false on Cancel, and also when the document does not record the chosen player.
    return chosen && document.applyCourtesyPlayer(kind, *chosen);
}

} // namespace tallyvane
