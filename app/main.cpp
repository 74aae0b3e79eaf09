// Entry point: the German locale and Qt's German texts, the program's
// dialogs, then the start-up.
#include "QtDialoge.h"
#include "QtUebersetzung.h"
#include "ServerKennwortSpeicher.h"
#include "StandardFenster.h"
#include "Start.h"
#include "frmMDI.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own dialogs and standard buttons in German too.
    QtUebersetzungLaden(app);

    QtDialoge dialoge;
    DialogeSetzen(&dialoge);

    // Dialogs belong to the main window once it exists; the status text goes
    // to the second panel of its status bar.
    StartFenster fenster = StandardStartFenster();
    fenster.hauptfensterErzeugen = [&dialoge, erzeugen = fenster.hauptfensterErzeugen] {
        std::unique_ptr<QMainWindow> haupt = erzeugen();
        dialoge.besitzerSetzen(haupt.get());
        if (auto *mdi = qobject_cast<frmMDI *>(haupt.get()))
            dialoge.statusFeldSetzen(mdi->statusFeld());
        return haupt;
    };

    // The password of a linked server comes from the system keychain.
    ServerKennwortquelleEinrichten();
    StartErgebnis start = Starten(fenster);
    int rueckgabe = 0;
    if (start.zustand != StartErgebnis::Zustand::Beendet)
        rueckgabe = app.exec();

    start.hauptfenster.reset();
    DialogeSetzen(nullptr);
    return rueckgabe;
}
