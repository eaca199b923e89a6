#include "model/Team.h"

namespace tallyvane {

Team::Team()
{
    setText(logoFile, "logo.bmp");
}

void Team::clear()
{
    *this = Team();
    setText(filePath, "*.tem");
}

PERSONAL_INFO newPersonalInfo(int32_t year, uint8_t month, uint8_t day)
{
    PERSONAL_INFO info;
    info.birthYear = year;
    info.birthMonth = month;
    info.birthDay = day;
    return info;
}

} // namespace tallyvane
