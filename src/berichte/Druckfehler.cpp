/*
 * Turns a print or export error number into the message the program shows for it: a text, a
 * symbol, and whether the report engine's own display is kept. `meldung` only builds the
 * `Meldung`, and `zeigen` looks it up and opens a dialog when there is text. Several numbers share
 * one text, and a number without a case of its own gets an empty text, so `zeigen` stays silent
 * for it.
 */
#include "Druckfehler.h"

namespace Druckfehler {

namespace {

// Shared closing line of the messages for Allgemein, KeinDrucker, Druckfehler and Druckerstart.
const QString VerbindungPruefen = QStringLiteral("Bitte kontrollieren Sie die Verbindung zu Ihrem Drucker!");

} // namespace

Meldung meldung(int nummer)
{
    using S = Meldungen::Symbol;
    switch (nummer) {
    // Allgemein and KeinDrucker get the same message. Like Druckfehler and Druckerstart, they set
    // `eigeneAnzeige` to false.
    case Allgemein:
    case KeinDrucker:
        return {Zeilen({QStringLiteral("Drucken fehlgeschlagen!"), VerbindungPruefen}), S::Fehler, false};
    case Speicher:
        return {QStringLiteral("Sie verfügen über zu wenig Speicher um den Vorgang fortzusetzten"), S::Fehler, true};
    case DateiVorhanden:
        return {Zeilen({QStringLiteral("Beim exportieren trat ein Fehler auf!"), QStringLiteral("Die Datei ist bereits vorhanden!")}),
                S::Fehler, true};
    case ZugriffVerweigert:
        return {Zeilen({QStringLiteral("Der Zugriff wurde verweigert!"),
                        QStringLiteral("Bitte wenden Sie sich an den Systemadministrator!")}),
                S::Fehler, true};
    case DateiInBenutzung:
        return {Zeilen({QStringLiteral("Auf die Datei kann nicht zugegriffen werden, da sie von einem anderen"),
                        QStringLiteral("verwendet wird!")}),
                S::Fehler, true};
    case Formatvorlage:
        return {QStringLiteral("Sie haben eine ungültige Format-Vorlage beim exportieren angegeben!"), S::Fehler, true};
    case Druckfehler:
        return {Zeilen({QStringLiteral("Ein Druckfehler trat auf. "), VerbindungPruefen,
                        QStringLiteral("Gegebenfalls ist eine Neuinstallation nötig!")}),
                S::Fehler, false};
    // Schriftart and Druckerstart use the Information symbol, and every other case uses Fehler.
    case Schriftart:
        return {Zeilen({QStringLiteral("Ihr System verfügt nicht über die benötigte Schriftart (Verdana)"),
                        QStringLiteral("Bitte installieren Sie diese nach!")}),
                S::Information, true};
    case Druckerstart:
        return {Zeilen({QStringLiteral("Beim initalisieren Ihres Druckers trat ein Fehler auf!"), VerbindungPruefen}),
                S::Information, false};
    // Covers Kein (0) and any number not listed. The empty text tells `zeigen` to show nothing.
    default:
        return {QString(), S::Fehler, true};
    }
}

void zeigen(int nummer)
{
    const Meldung m = meldung(nummer);
    // Only a non-empty text opens a dialog.
    if (!m.text.isEmpty())
        Dialoge().zeigen(m.symbol, m.text);
}

} // namespace Druckfehler
