/*
 * Dialog that edits a working copy of a team: name, coach and manager in length-limited boxes, a
 * logo whose stored path is repaired on display, the roster through a nested roster dialog, plus
 * save, CSV or HTML export and printing. Typed texts reach the copy only through storeTexts, which
 * save and OK call before they act; printing builds its own copy instead. OK writes the copy back
 * to the given team only after the name check passes, and Cancel leaves the team untouched.
 */
#include "shell/TeamEdit.h"

#include "common/ActionButton.h"
#include "common/CommandIds.h"
#include "common/FieldEdit.h"
#include "common/FileDialog.h"
#include "common/MessageBox.h"
#include "common/PrintService.h"
#include "print/ListPrintJobs.h"
#include "common/PictureLabel.h"
#include "files/SaveFile.h"
#include "files/TeamFile.h"
#include "model/LogoPath.h"
#include "model/RosterRules.h"
#include "model/TextCodec.h"
#include "reports/TeamExport.h"
#include "shell/RosterEdit.h"
#include "shell/ShellContext.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <fstream>

namespace tallyvane {

namespace {

// The array reference fixes the field at 25 bytes, which sizeof hands on together with the
// character limit; the widget is named id<number>, e.g. id180 for the name box, so it can be found
// by object name.
QLineEdit* textEdit(QWidget* parent, int id, int maxLength, const char (&field)[25])
{
    auto* e = new FieldEdit(sizeof(field), maxLength, parent);
    e->showField(field);
    e->setObjectName(QStringLiteral("id%1").arg(id));
    return e;
}

// A new or replaced file goes through writeFileSafely. Appending instead opens in binary append
// mode and writes a newline before the text so the new block starts on its own line; the stream is
// checked after close, so a failed open or write reports "cannot append to <path>".
bool writeExport(const std::string& path, const std::string& text, bool append, std::string& error)
{
    if (!append) {
        const FileResult r = writeFileSafely(path, text);
        error = r.error;
        return r.ok;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << '\n' << text;
    out.close();
    if (!out) {
        error = "cannot append to " + path;
        return false;
    }
    return true;
}

} // namespace

// m_work copies the team at once, so every edit below touches only the copy; the in-game flag
// holds when the caller says so or the team itself is marked as in a game.
TeamEdit::TeamEdit(Team& team, PrintService* printer, bool gameInProgress, QWidget* parent, bool inGameCopy)
    : RememberPosDialog(parent), m_team(team), m_work(team), m_printer(printer), m_gameInProgress(gameInProgress),
      m_inGameCopy(inGameCopy || team.inGame), m_name(textEdit(this, 180, 24, team.name)),
      m_coach(textEdit(this, 181, 24, team.coach)), m_manager(textEdit(this, 182, 24, team.manager)),
      m_logo(new PictureLabel(this, true))
{
    setWindowTitle(tr("Edit Team"));
    setObjectName(QStringLiteral("TeamEdit"));
    m_logo->setObjectName(QStringLiteral("id101"));
    m_logo->setFixedSize(120, 120);

    auto* change = new QPushButton(tr("&Change..."), this);
    change->setObjectName(QStringLiteral("id150"));
    change->setAutoDefault(false);
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("id2"));
    cancel->setAutoDefault(false);
    auto* roster = actionButton(this, tr("&E"), QStringLiteral("action-edit"), tr("Edit the roster"), 115);
    auto* save = actionButton(this, tr("&A"), QStringLiteral("action-save"),
                              tr("Save the team, or export it as a comma-separated or HTML file"), 151);
    auto* print = actionButton(this, tr("&P"), QStringLiteral("action-print"), tr("Print the roster"), 301);
    // Printing is offered only with a print service; set-up stays enabled, and its slot does
    // nothing without one.
    print->setEnabled(m_printer != nullptr);
    auto* setup = actionButton(this, tr("&S"), QStringLiteral("action-printer-setup"), tr("Printer set-up"), 302);

    connect(change, &QPushButton::clicked, this, &TeamEdit::changeLogo);
    connect(ok, &QPushButton::clicked, this, &TeamEdit::accept);
    connect(cancel, &QPushButton::clicked, this, &TeamEdit::reject);
    connect(roster, &QPushButton::clicked, this, &TeamEdit::editRoster);
    connect(save, &QPushButton::clicked, this, &TeamEdit::saveOrExport);
    connect(setup, &QPushButton::clicked, this, [this] {
        if (!m_printer)
            return;
        m_printer->setup(this);
    });
    connect(print, &QPushButton::clicked, this, [this] {
        // The roster as edited so far, with the names typed in the boxes.
        Team shown = m_work;
        setFieldUtf8(shown.name, m_name->text().toStdString());
        setFieldUtf8(shown.coach, m_coach->text().toStdString());
        setFieldUtf8(shown.manager, m_manager->text().toStdString());
        // The copy keeps the logo path showLogo last settled on, so the printout uses the logo the
        // dialog shows.
        m_printer->print(this, RosterPrintJob(shown, loadTeamLogo(shown)));
    });

    auto* form = new QFormLayout;
    form->addRow(tr("Team Name:"), m_name);
    form->addRow(tr("Coach:"), m_coach);
    form->addRow(tr("Manager:"), m_manager);
    auto* logoBox = new QGroupBox(tr("Team Logo:"), this);
    auto* logoLayout = new QVBoxLayout(logoBox);
    logoLayout->addWidget(m_logo, 0, Qt::AlignHCenter);
    logoLayout->addWidget(change, 0, Qt::AlignHCenter);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(logoBox);
    auto* tools = new QHBoxLayout;
    tools->addWidget(roster);
    tools->addWidget(save);
    tools->addWidget(print);
    tools->addWidget(setup);
    tools->addStretch();
    tools->addWidget(ok);
    tools->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(tools);
    // showLogo may already rewrite m_work.logoFile at opening, so a stored path that loads under
    // no candidate is emptied before any save or OK.
    showLogo();
}

void TeamEdit::showLogo()
{
    // The stored path is repaired in place to the first candidate that loads, or emptied.
    for (const std::string& candidate : LogoPathCandidates(std::string(textOf(m_work.logoFile)))) {
        if (m_logo->setFile(QString::fromStdString(candidate))) {
            setText(m_work.logoFile, candidate);
            return;
        }
    }
    // No candidate loaded: the path is emptied and the picture removed.
    setText(m_work.logoFile, "");
    m_logo->clear();
}

void TeamEdit::storeTexts()
{
    setFieldUtf8(m_work.name, m_name->text().toStdString());
    setFieldUtf8(m_work.coach, m_coach->text().toStdString());
    setFieldUtf8(m_work.manager, m_manager->text().toStdString());
}

// A cancelled file dialog changes nothing; a chosen file becomes the stored path and then goes
// through showLogo, which keeps it only if one of its candidates loads.
void TeamEdit::changeLogo()
{
    ShellContext::instance().playSound(sound::Question);
    const auto choice =
        FileDialog::open(this, tr("Team Logo"), QStringLiteral("Bitmap (*.bmp)|*.bmp|"), QStringLiteral("bmp"));
    if (!choice.ok())
        return;
    setText(m_work.logoFile, choice.path.toStdString());
    showLogo();
}

// RosterEdit works on a further copy, so Cancel there discards its changes; on OK only the roster
// fields come back, leaving name, coach, manager and logo path in m_work as they were.
void TeamEdit::editRoster()
{
    ShellContext::instance().playSound(sound::Question);
    Team copy = m_work;
    RosterEdit dialog(copy, m_gameInProgress, m_inGameCopy, this);
    dialog.setPrinter(m_printer);
    if (dialog.exec() != cmd::ResultOk)
        return;
    m_work.players = copy.players;
    m_work.personalInfo = copy.personalInfo;
    m_work.usesDH = copy.usesDH;
    m_work.designatedHitter = copy.designatedHitter;
    m_work.dhBatsFor = copy.dhBatsFor;
    m_work.battersInLineup = copy.battersInLineup;
}

// The path and the filter picked in the dialog (typeIndex) decide the kind and the final path
// through TeamSaveTargetFor; the suggested name is the team's stored file path.
void TeamEdit::saveOrExport()
{
    const auto choice = FileDialog::save(this, tr("Select file name to save as"),
                                         QStringLiteral("Team File (*.tem)|*.tem|Comma Delimited Format (*.csv)|*.csv|"
                                                        "HTML (Web Page) Format (*.htm)|*.htm|"),
                                         QString(), QString::fromStdString(std::string(textOf(m_work.filePath))));
    if (!choice.ok())
        return;
    // Stored only after a file is chosen but before anything is written, so the name check and the
    // exports see the typed texts.
    storeTexts();
    const TeamSaveTarget target = TeamSaveTargetFor(choice.path.toStdString(), choice.typeIndex);
    // Only a team file asks the name question; CSV and HTML exports go ahead with any name.
    if (target.kind == TeamFileKind::TeamFile && !nameConfirmed())
        return;
    const std::string caption = QFileInfo(QString::fromStdString(target.path)).fileName().toStdString();
    const Message overwrite{"Overwrite Existing File?", caption, Icon::Question, Buttons::YesNo, true};
    bool append = false;
    // An existing team file can only be overwritten. An existing export first offers appending; No
    // there asks about overwriting, and No again cancels the save.
    if (QFileInfo::exists(QString::fromStdString(target.path))) {
        if (target.kind == TeamFileKind::TeamFile) {
            if (MessageBox::question(this, overwrite) != Answer::Yes)
                return;
        } else if (MessageBox::question(this, Message{"This file already exists.  Would you like to append to it?",
                                                      caption, Icon::Question, Buttons::YesNo}) == Answer::Yes) {
            append = true;
        } else if (MessageBox::question(this, overwrite) != Answer::Yes) {
            return;
        }
    }
    std::string error;
    bool ok = true;
    switch (target.kind) {
    case TeamFileKind::TeamFile: {
        const FileResult r = SaveTeam(m_work, target.path);
        ok = r.ok;
        error = r.error;
        break;
    }
    case TeamFileKind::Csv:
        // The append flag goes to the text builder as well as to the writer.
        ok = writeExport(target.path, TeamCsvText(m_work, append), append, error);
        break;
    case TeamFileKind::Html:
        ok =
            writeExport(target.path, TeamHtmlText(m_work, ShellContext::instance().settings, append, currentPageTime()),
                        append, error);
        break;
    }
    // Any failure shows the writer's error text below a fixed first line; success shows nothing.
    if (!ok)
        MessageBox::warning(
            this, Message{"The file could not be written.\n" + error, "Cannot Save", Icon::Warning, Buttons::Ok});
}

// No question from TeamNameQuestion, or a Yes to it, lets the caller go on; No puts the cursor in
// the name box and returns false.
bool TeamEdit::nameConfirmed()
{
    const auto question = TeamNameQuestion(m_work);
    if (!question || MessageBox::question(this, *question) == Answer::Yes)
        return true;
    m_name->setFocus();
    return false;
}

// The texts are stored first so the name check sees them; only if it passes is the given team
// overwritten as a whole, roster and logo path included.
void TeamEdit::accept()
{
    ShellContext::instance().playSound(sound::Question);
    storeTexts();
    if (!nameConfirmed())
        return;
    m_team = m_work;
    done(cmd::ResultOk);
}

// m_team is not touched; m_work and all its changes go with the dialog.
void TeamEdit::reject()
{
    ShellContext::instance().playSound(sound::Question);
    done(cmd::ResultCancel);
}

} // namespace tallyvane
