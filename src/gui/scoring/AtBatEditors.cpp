#include "scoring/AtBatEditors.h"

#include "common/GameDocument.h"
#include "common/MessageBox.h"
#include "scoring/AtBatDetails.h"
#include "scoring/AtBatDetailsDialog.h"
#include "scoring/CourtesyPlayerDialog.h"
#include "scoring/NoteDialog.h"
#include "scoring/NoteEditing.h"
#include "scoring/ScoringSession.h"

namespace tallyvane {

bool AtBatEditors::editDetails(GameDocument& document, QWidget* parent)
{
    if (!document.scoring())
        return false;
    ScoringSession& session = document.session();
    const AtBatDetailsView view = OpenAtBatDetails(session.game(), session.atBat());
    // The opening's changes show behind the dialog, and stay whatever it ends with.
    document.edited(GameDocument::AtBat);
    const std::optional<AtBatDetailsAnswer> answer = AtBatDetailsDialog::ask(parent, view);
    if (!answer)
        return false;
    GuiPrompter prompter(parent);
    ApplyAtBatDetails(session.game(), session.atBat(), *answer, &prompter);
    document.edited(GameDocument::AtBat);
    return true;
}

bool AtBatEditors::editNote(GameDocument& document, QWidget* parent)
{
    if (!document.scoring())
        return false;
    Game& game = document.session().game();
    const std::optional<QString> text = NoteDialog::ask(parent, QString::fromStdString(OpenNote(game)));
    const bool stored = text && StoreNoteText(game, text->toStdString());
    document.edited(GameDocument::AtBat);
    return stored;
}

bool AtBatEditors::chooseCourtesyPlayer(GameDocument& document, CourtesyKind kind, QWidget* parent)
{
    if (!document.scoring())
        return false;
    ScoringSession& session = document.session();
    const std::optional<int> chosen =
        CourtesyPlayerDialog::ask(parent, kind, courtesyCaption(kind, session.atBat()), courtesyLines(session.game()));
    if (!chosen || !ApplyCourtesyPlayer(kind, session.game(), session.atBat(), *chosen))
        return false;
    document.edited(GameDocument::AtBat);
    return true;
}

} // namespace tallyvane
