// Entry point: the German locale, the program's dialogs, then the start-up.
#include "EinfacheDialoge.h"
#include "Start.h"
#include "StandardFenster.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    EinfacheDialoge dialoge;
    DialogeSetzen(&dialoge);

    StartErgebnis start = Starten(StandardStartFenster());
    int rueckgabe = 0;
    if (start.zustand != StartErgebnis::Zustand::Beendet)
        rueckgabe = app.exec();

    start.hauptfenster.reset();
    DialogeSetzen(nullptr);
    return rueckgabe;
}
