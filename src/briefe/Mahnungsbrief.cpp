#include "Mahnungsbrief.h"

// No letter engine yet: nothing is printed, and the answer says so.

bool MahnungDrucken(qint64, qint64, qint64, const QString &)
{
    return false;
}
