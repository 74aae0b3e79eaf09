#include "Mitgliedbrief.h"

// No letter engine yet: nothing is printed, and the answer says so.

bool MitgliedBriefDrucken(const QString &, int, qint64, int, const QString &)
{
    return false;
}

bool MitgliedsausweisDrucken(int, qint64)
{
    return false;
}
