/*
 * Lets the scorer pick fielding positions by clicking numbered buttons on a field picture or Extra
 * buttons beside it, listing them in the read-only "Fielded By" line. Each click appends a
 * position, up to four; in Error mode a click records that single position and accepts at once.
 * ask() returns a queued answer when there is one, otherwise runs the dialog and returns
 * positions() however exec ended, with no separate cancel answer.
 */
#include "scoring/FieldersDialog.h"

#include "common/MessageBox.h"
#include "model/Vocabulary.h"
#include "scoring/FieldPicture.h"
#include "scoring/NextAnswers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyvane {

namespace {

NextAnswers<std::vector<int>>& nextAnswers()
{
    // A function-local static: built on first use and shared by every ask() call.
    static NextAnswers<std::vector<int>> answers;
    return answers;
}

// Most positions one play records; further clicks are ignored.
inline constexpr std::size_t kMostFielders = 4;

// A position's button and its spot, the top-left of a 12 x 12 box in picture coordinates.
struct Spot
{
    int position;
    const char* label;
    int x;
    int y;
};

// The positions on the field picture; the short fielder is "&0".
constexpr Spot kSpots[] = {
    {1, "&1", 78, 86}, {2, "&2", 78, 118}, {3, "&3", 103, 86}, {4, "&4", 96, 65},  {5, "&5", 50, 86},
    {6, "&6", 60, 65}, {7, "&7", 21, 44},  {8, "&8", 78, 8},   {9, "&9", 133, 44}, {10, "&0", 51, 39},
};

void playClick(QWidget* parent)
{
    // The question sound serves as click feedback for the clear buttons.
    GuiPrompter(parent).playSound(sound::Question);
}

} // namespace

FieldersDialog::FieldersDialog(FieldersMode mode, const std::vector<int>& positionsShown, QWidget* parent)
    : ChoiceDialog(parent), m_mode(mode)
{
    setWindowTitle(QString::fromStdString(fieldersCaption(mode)));
    auto shown = [&](int position) {
        return std::find(positionsShown.begin(), positionsShown.end(), position) != positionsShown.end();
    };
    auto makeButton = [&](int position, const QString& label, QWidget* parentWidget) {
        auto* button = new QPushButton(label, parentWidget);
        button->setAutoDefault(false);
        button->setToolTip(QString::fromStdString(PositionName(position)));
        connect(button, &QPushButton::clicked, this, [this, position] { clickPosition(position); });
        // Every position gets a button in m_buttons, shown or hidden, so positionButton finds each
        // one; ChoiceDialog's keys pick only visible, enabled buttons, so a hidden position's
        // digit does nothing.
        button->setVisible(shown(position));
        m_buttons[position] = button;
        return button;
    };

    auto* picture = new FieldPicture(FieldPicture::Kind::Field, this);
    for (const Spot& spot : kSpots) {
        QPushButton* button = makeButton(spot.position, QString::fromUtf8(spot.label), picture);
        // Sized before place(), which centres the control by its size.
        button->setFixedSize(12 * FieldPicture::kScale, 12 * FieldPicture::kScale);
        picture->place(button, spot.x, spot.y);
    }
    auto* extras = new QVBoxLayout;
    for (int n = 1; n <= 9; ++n) {
        // Extra fielder n is pos::ExtraFielder1 + n - 1; only the shown ones join the layout, the
        // rest stay hidden children of the dialog.
        const int position = pos::ExtraFielder1 + n - 1;
        QPushButton* button = makeButton(position, QStringLiteral("Extra %1").arg(n), this);
        if (shown(position))
            extras->addWidget(button);
    }
    extras->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(extras);

    m_fieldedBy = new QLineEdit(this);
    m_fieldedBy->setReadOnly(true);
    // Display only: it never takes the focus or a typed key.
    m_fieldedBy->setFocusPolicy(Qt::NoFocus);
    auto* fieldedByLabel = new QLabel(QStringLiteral("Fielded By:"), this);
    auto* fieldedRow = new QHBoxLayout;
    fieldedRow->addWidget(fieldedByLabel);
    fieldedRow->addWidget(m_fieldedBy, 1);

    m_clearAll = new QPushButton(QStringLiteral("&Clear All"), this);
    m_clearLast = new QPushButton(QStringLiteral("Clear &Last"), this);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    // Not auto-default, so Enter falls to OK, the default button.
    m_clearAll->setAutoDefault(false);
    m_clearLast->setAutoDefault(false);
    m_ok->setDefault(true);
    connect(m_clearAll, &QPushButton::clicked, this, [this] {
        playClick(this);
        m_positions.clear();
        showList();
    });
    connect(m_clearLast, &QPushButton::clicked, this, [this] {
        playClick(this);
        if (!m_positions.empty())
            m_positions.pop_back();
        showList();
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clearAll);
    buttons->addWidget(m_clearLast);
    buttons->addStretch();
    buttons->addWidget(m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fieldedRow);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_ok->setFocus();
}

QPushButton* FieldersDialog::positionButton(int position) const
{
    const auto it = m_buttons.find(position);
    return it == m_buttons.end() ? nullptr : it->second;
}

void FieldersDialog::clickPosition(int position)
{
    if (m_mode == FieldersMode::Error) {
        // Error mode replaces any list with this one position and closes.
        m_positions = {position};
        showList();
        accept();
        return;
    }
    // The fifth click is ignored.
    if (m_positions.size() >= kMostFielders)
        return; // a fifth click is ignored
    m_positions.push_back(position);
    showList();
}

void FieldersDialog::showList()
{
    m_fieldedBy->setText(QString::fromStdString(fieldedByText(m_positions)));
}

std::vector<int> FieldersDialog::ask(QWidget* parent, FieldersMode mode, const std::vector<int>& positionsShown)
{
    // A queued answer, empty or not, is returned without a window.
    if (std::vector<int> answer; nextAnswers().take(answer))
        return answer;
    FieldersDialog dialog(mode, positionsShown, parent);
    // The exec result is not used, so closing the window returns the positions picked so far.
    dialog.exec();
    return dialog.positions();
}

void FieldersDialog::setNextAnswer(std::vector<int> positions)
{
    nextAnswers().push(std::move(positions));
}

void FieldersDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

} // namespace tallyvane
