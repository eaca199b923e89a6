#include "scoring/ErrorTypeDialog.h"

#include "model/Vocabulary.h"
#include "scoring/NextAnswers.h"

namespace tallyvane {

namespace {

NextAnswers<int>& nextAnswers()
{
    static NextAnswers<int> answers;
    return answers;
}

} // namespace

const std::vector<RadioChoice>& ErrorTypeDialog::choices()
{
    static const std::vector<RadioChoice> table = {
        {"&Fielding Error", errorkind::Fielding},
        {"&Throwing Error", errorkind::Throwing},
        {"&Bobble", errorkind::Bobble},
    };
    return table;
}

ErrorTypeDialog::ErrorTypeDialog(QWidget* parent)
    : RadioChoiceDialog(QStringLiteral("Error Type"), choices(), QStringLiteral("&Cancel"), parent)
{
}

int ErrorTypeDialog::ask(QWidget* parent)
{
    if (int answer = 0; nextAnswers().take(answer))
        return answer;
    ErrorTypeDialog dialog(parent);
    return dialog.run();
}

void ErrorTypeDialog::setNextAnswer(int value)
{
    nextAnswers().push(value);
}

void ErrorTypeDialog::clearNextAnswers()
{
    nextAnswers().clear();
}

} // namespace tallyvane
