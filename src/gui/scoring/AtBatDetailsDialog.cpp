/*
 * Builds "Modify At Bat Details" from an AtBatDetailsView. Every list is made through addCombo,
 * which registers it under its control id in m_combos, and answer() reads each list's current
 * index back through combo() with the same ids. Each error-type list checks the scorer's choice
 * against the core's refusal rule and puts the shown kind back when it is refused. ask() first
 * takes a queued answer from a process-wide queue and opens the dialog modally only when none is
 * waiting.
 */
#include "scoring/AtBatDetailsDialog.h"

#include "common/MessageBox.h"
#include "scoring/NextAnswers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

// A function-local static: one queue shared by every dialog of this kind, built on first use.
NextAnswers<std::optional<AtBatDetailsAnswer>>& nextAnswers()
{
    static NextAnswers<std::optional<AtBatDetailsAnswer>> answers;
    return answers;
}

QString qt(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

AtBatDetailsDialog::AtBatDetailsDialog(const AtBatDetailsView& view, QWidget* parent)
    : RememberPosDialog(parent), m_view(view)
{
    setObjectName(QStringLiteral("AtBatDetailsDialog"));
    setWindowTitle(QStringLiteral("Modify At Bat Details"));

    auto* players = new QGridLayout;
    // A label and its list at a row, in the label's column and the next.
    const auto place = [](QGridLayout* grid, int r, int column, const QString& label, QComboBox* box) {
        auto* text = new QLabel(label);
        // The buddy ties each label to its list.
        text->setBuddy(box);
        grid->addWidget(text, r, column);
        grid->addWidget(box, r, column + 1);
    };
    const auto row = [&place](QGridLayout* grid, int r, const QString& label, QComboBox* box) {
        place(grid, r, 0, label, box);
    };
    row(players, 0, QStringLiteral("Batter:"), addCombo(Batter, m_view.battingNames, m_view.batter));
    row(players, 1, QStringLiteral("Runner:"), addCombo(Runner, m_view.battingNames, m_view.runner));

    // Each pitcher with the last action he threw.
    m_lastEvent = new QLabel(qt(m_view.lastEventCaption), this);
    m_lastEvent->setObjectName(QStringLiteral("label%1").arg(LastEventLabel));
    players->addWidget(m_lastEvent, 2, 2);
    const QString pitcherLabels[] = {QStringLiteral("1st Pitcher:"), QStringLiteral("2nd Pitcher:"),
                                     QStringLiteral("3rd Pitcher:")};
    // Pitcher slots take rows 3 onward, so with three slots they fill rows 3 to 5 and the out
    // pitcher takes row 6.
    for (int slot = 0; slot < kMaxPitchers; ++slot) {
        row(players, 3 + slot, pitcherLabels[slot],
            addCombo(FirstPitcher + slot, m_view.fieldingNames, m_view.pitchers[slot]));
        // The action lists get no shown name; their selection is set straight from lastEvents
        // right after.
        QComboBox* events = addCombo(FirstLastEvent + slot, m_view.actionLines, {});
        events->setCurrentIndex(m_view.lastEvents[slot]);
        players->addWidget(events, 3 + slot, 2);
    }
    row(players, 6, QStringLiteral("Pitcher Responsible For Out:"),
        addCombo(OutPitcher, m_view.fieldingNames, m_view.outPitcher));

    auto* outBox = new QGroupBox(QStringLiteral("Fielders in the order they touched the ball when the batter got out"));
    auto* outGrid = new QGridLayout(outBox);
    const QString ordinals[] = {QStringLiteral("1st:"), QStringLiteral("2nd:"), QStringLiteral("3rd:"),
                                QStringLiteral("4th:")};
    for (int i = 0; i < kMaxFielders; ++i) {
        // outFielders may hold fewer than kMaxFielders entries; the lists past its end get a
        // default ShownName.
        const ShownName shown = static_cast<std::size_t>(i) < m_view.outFielders.size()
                                    ? m_view.outFielders[static_cast<std::size_t>(i)]
                                    : ShownName{};
        // Two pairs side by side.
        place(outGrid, i / 2, (i % 2) * 2, ordinals[i], addCombo(FirstOutFielder + i, m_view.fieldingNames, shown));
    }

    auto* errorBox = new QGroupBox(QStringLiteral("Fielders responsible for errors (one per base path)"));
    auto* errorGrid = new QGridLayout(errorBox);
    errorGrid->addWidget(new QLabel(QStringLiteral("Error Type")), 0, 2);
    const QString paths[] = {QStringLiteral("H - 1st:"), QStringLiteral("1st - 2nd:"), QStringLiteral("2nd - 3rd:"),
                             QStringLiteral("3rd - H:")};
    for (int path = 0; path < kBasePaths; ++path) {
        row(errorGrid, 1 + path, paths[path],
            addCombo(FirstErrorFielder + path, m_view.fieldingNames, m_view.errorFielders[path]));
        QComboBox* kinds = addCombo(FirstErrorType + path, m_view.errorKindNames[path], {});
        kinds->setCurrentIndex(m_view.errorKinds[path]);
        errorGrid->addWidget(kinds, 1 + path, 2);
        // activated is emitted only when the scorer picks an entry, not for setCurrentIndex, so
        // restoring the index in errorTypeChosen does not start the check again.
        connect(kinds, &QComboBox::activated, this, [this, path](int index) { errorTypeChosen(path, index); });
    }

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(players);
    layout->addWidget(outBox);
    layout->addWidget(errorBox);
    layout->addLayout(buttons);
    // SetFixedSize sizes the dialog to its layout and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QComboBox* AtBatDetailsDialog::addCombo(int id, const std::vector<std::string>& entries, const ShownName& shown)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("combo%1").arg(id));
    // Each list is at least wide enough for 14 characters.
    box->setMinimumContentsLength(14);
    for (const std::string& entry : entries)
        box->addItem(qt(entry));
    // A stored name that no entry holds is shown all the same, with nothing selected.
    box->setPlaceholderText(qt(shown.name));
    // An index of -1 leaves the list with no selection, showing the placeholder name.
    box->setCurrentIndex(shown.index);
    // combo() finds lists only through this map; an id never registered gives nullptr, and
    // answer() looks up every id the constructor registers.
    m_combos[id] = box;
    return box;
}

QComboBox* AtBatDetailsDialog::combo(int id) const
{
    const auto it = m_combos.find(id);
    return it == m_combos.end() ? nullptr : it->second;
}

void AtBatDetailsDialog::errorTypeChosen(int path, int index)
{
    // The refusal is judged against the kind stored in the at-bat, while a refused choice goes
    // back to the kind the view showed on opening.
    const int stored = m_view.storedErrorKinds[static_cast<std::size_t>(path)];
    if (const std::optional<Message> refusal = ErrorTypeChangeRefusal(path, stored, index)) {
        MessageBox::warning(this, *refusal);
        combo(FirstErrorType + path)->setCurrentIndex(m_view.errorKinds[static_cast<std::size_t>(path)]);
    }
}

AtBatDetailsAnswer AtBatDetailsDialog::answer() const
{
    AtBatDetailsAnswer a;
    // An unselected list gives -1, which is passed on in the answer as it is.
    a.batter = combo(Batter)->currentIndex();
    a.runner = combo(Runner)->currentIndex();
    for (int slot = 0; slot < kMaxPitchers; ++slot) {
        a.pitchers[slot] = combo(FirstPitcher + slot)->currentIndex();
        a.lastEvents[slot] = combo(FirstLastEvent + slot)->currentIndex();
    }
    a.outPitcher = combo(OutPitcher)->currentIndex();
    for (int i = 0; i < kMaxFielders; ++i)
        a.outFielders[i] = combo(FirstOutFielder + i)->currentIndex();
    for (int path = 0; path < kBasePaths; ++path) {
        a.errorFielders[path] = combo(FirstErrorFielder + path)->currentIndex();
        a.errorKinds[path] = combo(FirstErrorType + path)->currentIndex();
    }
    return a;
}

std::optional<AtBatDetailsAnswer> AtBatDetailsDialog::ask(QWidget* parent, const AtBatDetailsView& view)
{
    // A queued answer wins over the window; a queued nullopt returns as a Cancel without opening
    // anything.
    if (std::optional<AtBatDetailsAnswer> answer; nextAnswers().take(answer))
        return answer;
    AtBatDetailsDialog dialog(view, parent);
    // Any result other than Accepted, closing the window included, counts as Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.answer();
}

void AtBatDetailsDialog::setNextAnswer(std::optional<AtBatDetailsAnswer> answer)
{
    nextAnswers().push(std::move(answer));
}

void AtBatDetailsDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

} // namespace tallyvane
