/*
 * Asks where a runner went, using four check boxes placed over an infield picture, an Out button,
 * and "Out at" buttons for bases two or more ahead of him. Each click stores its answer in
 * m_answer and accepts. ask() returns the next queued test answer if there is one; otherwise it
 * runs the dialog modally and returns m_answer, which stays 0 when the window is closed.
 * keyPressEvent maps digit and letter keys onto the same buttons.
 */
#include "scoring/RunnerDestinationDialog.h"

#include "scoring/FieldPicture.h"
#include "scoring/NextAnswers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyvane {

namespace {

NextAnswers<int>& nextAnswers()
{
    // A function-local static, created on first use and shared by ask(), setNextAnswer() and
    // clearNextAnswers().
    static NextAnswers<int> answers;
    return answers;
}

// The check boxes' 12 x 12 boxes on the diamond: first, second, third, home.
constexpr int kBaseSpots[4][2] = {{103, 86}, {77, 62}, {50, 86}, {77, 117}};
const char* const kBaseNames[4] = {"First base", "Second base", "Third base", "Home"};

} // namespace

RunnerDestinationDialog::RunnerDestinationDialog(const RunnerPrompt& prompt, QWidget* parent)
    : ChoiceDialog(parent), m_runnerBase(prompt.base)
{
    setWindowTitle(QString::fromStdString(prompt.caption));
    auto* picture = new FieldPicture(FieldPicture::Kind::Infield, this);
    picture->setRunnerBase(prompt.base);
    // Bases run 1 to 4, and each one's box, spot and name sit at index base - 1.
    for (int base = 1; base <= 4; ++base) {
        auto* box = new QCheckBox(picture);
        box->setToolTip(QString::fromUtf8(kBaseNames[base - 1]));
        box->setAccessibleName(QString::fromUtf8(kBaseNames[base - 1]));
        box->adjustSize();
        picture->place(box, kBaseSpots[base - 1][0], kBaseSpots[base - 1][1]);
        connect(box, &QCheckBox::clicked, this, [this, base] { clickBase(base); });
        m_bases[base - 1] = box;
    }
    m_out = new QPushButton(QStringLiteral("Out"), this);
    m_out->setAutoDefault(false);
    connect(m_out, &QPushButton::clicked, this, [this] {
        m_answer = kHighBaseOut;
        accept();
    });

    // A runner thrown out two or three bases ahead (from second, out at home on a single): the bases he made on
    // the play, then his out going to the last one.
    for (int base = prompt.base + 2; base <= 4; ++base) {
        // A base below 1 gets no "Out at" buttons.
        if (prompt.base < 1)
            break;
        auto* button = new QPushButton(base == 4 ? tr("Out at &Home") : tr("Out at &3rd"), this);
        button->setAutoDefault(false);
        button->setToolTip(tr("He made the bases before it on the play and was put out there"));
        connect(button, &QPushButton::clicked, this, [this, base] {
            // The answer carries the base, so Out at Home gives kOutAtBase + 4.
            m_answer = kOutAtBase + base;
            accept();
        });
        m_outAt[base - 1] = button;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_out);
    for (QPushButton* button : m_outAt)
        if (button)
            row->addWidget(button);
    row->addStretch();
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts on the runner's own box, so pressing Space answers his own base (he stays). The
    // range check keeps m_bases from being indexed out of bounds.
    if (prompt.base >= 1 && prompt.base <= 4)
        m_bases[prompt.base - 1]->setFocus();
}

QCheckBox* RunnerDestinationDialog::baseBox(int base) const
{
    return base >= 1 && base <= 4 ? m_bases[base - 1] : nullptr;
}

QPushButton* RunnerDestinationDialog::outAtButton(int base) const
{
    return base >= 1 && base <= 4 ? m_outAt[base - 1] : nullptr;
}

void RunnerDestinationDialog::clickBase(int base)
{
    // A click on his own base is accepted as his answer. A base behind him unchecks the box the
    // click just checked and leaves the dialog open.
    if (base < m_runnerBase) {
        m_bases[base - 1]->setChecked(false); // behind him: ignored
        return;
    }
    m_answer = base;
    accept();
}

void RunnerDestinationDialog::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is masked out so keypad digits act like the top row; any other modifier
    // falls through to the default handling.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const int key = event->key();
        if (key >= Qt::Key_1 && key <= Qt::Key_4) {
            // Key_1 to Key_4 are consecutive codes, so key - Key_1 gives indices 0 to 3.
            m_bases[key - Qt::Key_1]->click();
            return;
        }
        if (key == Qt::Key_O) {
            m_out->click();
            return;
        }
        // H works only when an Out at Home button exists; otherwise the key goes on to the default
        // handling.
        if (key == Qt::Key_H && m_outAt[3]) {
            m_outAt[3]->click();
            return;
        }
    }
    ChoiceDialog::keyPressEvent(event);
}

int RunnerDestinationDialog::ask(QWidget* parent, const RunnerPrompt& prompt)
{
    if (int answer = 0; nextAnswers().take(answer))
        return answer;
    RunnerDestinationDialog dialog(prompt, parent);
    // The exec() result is not needed, since every button stores m_answer before accepting.
    dialog.exec();
    return dialog.answer();
}

void RunnerDestinationDialog::setNextAnswer(int answer)
{
    nextAnswers().push(answer);
}

void RunnerDestinationDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

} // namespace tallyvane
