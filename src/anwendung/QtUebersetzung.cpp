/*
 * Creates the translator as a child of the application so it lives as long as the application
 * does. When loading or installing fails, it is deleted at once and false is returned.
 */
#include "QtUebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtUebersetzungLaden(QCoreApplication &anwendung)
{
    // "qt_de" pulls in the catalogues of every Qt module (qtbase_de …).
    auto *uebersetzung = new QTranslator(&anwendung);
    if (!uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !anwendung.installTranslator(uebersetzung)) {
        delete uebersetzung;
        return false;
    }
    return true;
}
