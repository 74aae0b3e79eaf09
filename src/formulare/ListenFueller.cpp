/*
 * Fills the shared drop-down lists of the record windows from the sources in Listenquellen. The
 * SchluesselListe fillers first run vorbereiten to set their columns, most also clearing the list,
 * then add fixed entries or read a query. A query is read either through protokolliertFuellen,
 * which logs a failure and keeps what was read, or through EintraegeLesen directly, which lets the
 * failure through to the caller. All entries go in through anfuegen under a signal blocker, so the
 * choice the list held before filling stays and no change is reported. Fillers that want a first
 * entry chosen set the index afterwards.
 */
#include "ListenFueller.h"

#include "Listenquellen.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "SchluesselListe.h"

#include <QSignalBlocker>

namespace {

// Column layouts shared by most fillers: the key column comes first, and the widths are in twips.
const QList<SchluesselListe::Spalte> IdBezeichnung{{QStringLiteral("ID"), 350}, {QStringLiteral("Bezeichnung"), 1500}};
const QList<SchluesselListe::Spalte> IdKey{{QStringLiteral("ID"), 500}, {QStringLiteral("key"), 1200}};

// Filling a list chooses nothing by itself and reports no change of the
// choice: a list without a choice keeps none, an editable box keeps its text.
void anfuegen(QComboBox *liste, const QStringList &eintraege)
{
    // The blocker keeps addItems and the restoring calls below from reporting changes. A list that
    // was empty has index -1, and adding items to it makes the first one current, so putting the
    // saved -1 back undoes that choice. An editable box loses its text when its index is reset, so
    // the text is put back afterwards.
    const QSignalBlocker stumm(liste);
    const int gewaehlt = liste->currentIndex();
    const QString text = liste->currentText();
    liste->addItems(eintraege);
    liste->setCurrentIndex(gewaehlt);
    if (liste->isEditable())
        liste->setEditText(text);
}

void leeren(QComboBox *liste)
{
    const QSignalBlocker stumm(liste);
    liste->clear();
}

// zuerstLeeren false keeps entries the caller added beforehand.
void vorbereiten(SchluesselListe *liste, const QList<SchluesselListe::Spalte> &spalten, bool zuerstLeeren = true)
{
    if (zuerstLeeren)
        leeren(liste);
    liste->spaltenSetzen(spalten);
    // Shows the second column when there is one, else the only column. IdBezeichnung (two columns)
    // shows column 1, while Teilzeit's single "%" column is both shown and the value.
    liste->anzeigeSpalteSetzen(spalten.size() > 1 ? 1 : 0);
    liste->wertSpalteSetzen(0);
}

// Reads the source into the list; a failure is logged and the entries read
// before it stay in the list.
void protokolliertFuellen(QComboBox *liste, const Listenquelle &quelle, const QVariantMap &parameter,
                          const QString &beschreibung, const QString &funktion)
{
    QStringList eintraege;
    // Each row goes into a local list as soon as it arrives. After a failure part-way through, the
    // rows read before it are still added below.
    Protokolliert(false, beschreibung, funktion, [&] {
        EintraegeLesen(quelle, parameter, [&eintraege](const QString &e) { eintraege << e; });
        return true;
    });
    // Reached whether or not reading failed, and adds everything in one blocked call.
    anfuegen(liste, eintraege);
}

void zweispaltig(SchluesselListe *liste, const Listenquelle &quelle, const QString &beschreibung,
                 const QString &funktion)
{
    vorbereiten(liste, IdBezeichnung);
    protokolliertFuellen(liste, quelle, {}, beschreibung, funktion);
}

} // namespace

void AnredenAnzeigen(SchluesselListe *liste)
{
    zweispaltig(liste, Listenquellen::Anreden, QStringLiteral("Fehler beim ermitteln der Anredetexte."),
                QStringLiteral("AnredenAnzeigen"));
}

void BerufeAnzeigen(SchluesselListe *liste)
{
    zweispaltig(liste, Listenquellen::Berufe, QStringLiteral("Fehler beim ermitteln der Berufsbezeichung."),
                QStringLiteral("BerufeAnzeigen"));
}

void BeschaeftigungAnzeigen(SchluesselListe *liste)
{
    zweispaltig(liste, Listenquellen::Beschaeftigungen, QStringLiteral("Fehler beim ermitteln der Beschäftigungen."),
                QStringLiteral("BeschaeftigungAnzeigen"));
}

void VerteilerAnzeigen(SchluesselListe *liste)
{
    zweispaltig(liste, Listenquellen::Verteiler, QStringLiteral("Fehler beim ermitteln der Verteiler."),
                QStringLiteral("VerteilerAnzeigen"));
}

void DienststellenAnzeigen(SchluesselListe *liste)
{
    zweispaltig(liste, Listenquellen::Dienststellen, QStringLiteral("Fehler beim ermitteln der Dienststelle."),
                QStringLiteral("DienststellenAnzeigen"));
}

void EinzugsErmaechtigungAnzeigen(SchluesselListe *liste)
{
    // A third column with an empty heading and width 0 carries Intervall in each entry without
    // showing it; column 1 is still the one shown.
    vorbereiten(liste, IdBezeichnung + QList<SchluesselListe::Spalte>{{QString(), 0}});
    protokolliertFuellen(liste, Listenquellen::Einzugsermaechtigungen, {},
                         QStringLiteral("Fehler beim ermitteln der Einzugsbezeichnung."),
                         QStringLiteral("EinzugsErmächtigungAnzeigen"));
}

void BranchenAnzeigen(SchluesselListe *liste)
{
    vorbereiten(liste, IdBezeichnung);
    // Read without logging, so a DbFehler reaches the caller after vorbereiten has already cleared
    // the list. The list is then left empty with its columns set.
    anfuegen(liste, EintraegeLesen(Listenquellen::Branchen));
}

void ErloeskontenAnzeigen(SchluesselListe *liste)
{
    vorbereiten(liste, IdBezeichnung);
    anfuegen(liste, EintraegeLesen(Listenquellen::Erloeskonten));
}

void FirmenAnzeigen(SchluesselListe *liste)
{
    vorbereiten(liste, IdBezeichnung, false);
    protokolliertFuellen(liste, Listenquellen::Firmen, {}, QStringLiteral("Fehler beim ermitteln der Gewerkschaften."),
                         QStringLiteral("FirmenAnzeigen"));
}

void PersonalNamenAnzeigen(SchluesselListe *liste, int FirmenID)
{
    vorbereiten(liste, IdBezeichnung);
    // The "any" entry is added before the query runs, so it heads the list even when the query
    // fails or finds no rows.
    anfuegen(liste, {Listenquellen::AlleAnzeigen});
    protokolliertFuellen(liste, Listenquellen::PersonalNamen, {{QStringLiteral("prmFirmenID"), FirmenID}},
                         QStringLiteral("Fehler beim anzeigen der PersonalID"),
                         QStringLiteral("modFunktion.PersonalNamenAnzeigen"));
}

void PersonalNamenFuerProvisionAnzeigen(SchluesselListe *liste, int FirmenID)
{
    vorbereiten(liste, {{QStringLiteral("ID"), 550}, {QStringLiteral("Name"), 1500}});
    anfuegen(liste, {Listenquellen::AlleAnzeigen});
    protokolliertFuellen(liste, Listenquellen::PersonalFuerProvision, {{QStringLiteral("prmFirmenID"), FirmenID}},
                         QStringLiteral("Fehler beim anzeigen der PersonalID"),
                         QStringLiteral("modFunktion.PersonalNamenAnzeigen"));
    // Chooses index 0, the "Alle Anzeigen" entry, under a blocker, so no change is reported.
    const QSignalBlocker stumm(liste);
    liste->setCurrentIndex(0);
}

void TeilzeitAnzeigen(SchluesselListe *liste)
{
    vorbereiten(liste, {{QStringLiteral("%"), 500}});
    // Fixed entries; no database is read.
    anfuegen(liste, Listenquellen::Teilzeit);
}

void SeqTypeAnzeigen(SchluesselListe *liste)
{
    vorbereiten(liste, IdKey);
    anfuegen(liste, Listenquellen::SeqTypen);
    // This choice is not under a blocker, so a listener sees the change from no choice to the
    // first entry.
    liste->setCurrentIndex(0);
}

void LclInstrmAnzeigen(SchluesselListe *liste)
{
    vorbereiten(liste, IdKey);
    anfuegen(liste, Listenquellen::LclInstrm);
    liste->setCurrentIndex(0);
}

void PLZAnzeigen(QComboBox *liste)
{
    // The hourglass is turned off again after reading, since protokolliertFuellen logs a failure
    // rather than passing it on.
    Dialoge().sanduhr(true);
    protokolliertFuellen(liste, Listenquellen::PLZ, {}, QStringLiteral("Fehler beim Ermitteln der Postleitzahlen."),
                         QStringLiteral("PLZAnzeigen"));
    Dialoge().sanduhr(false);
}

void PLZOrt(QComboBox *plzListe, QComboBox *ortListe)
{
    // Both texts are read before clearing, because leeren empties the lists and with them their
    // current text.
    const QString plz = plzListe->currentText();
    const QString ort = ortListe->currentText();
    Dialoge().sanduhr(true);
    leeren(plzListe);
    leeren(ortListe);
    // Both queries run in one logged block. If the postal-code query fails, the place query is not
    // run, and the codes read so far are still added.
    QStringList plzEintraege, ortEintraege;
    Protokolliert(false, QStringLiteral("Fehler beim Ermitteln der Postleitzahlen und Orte."), QStringLiteral("PLZOrt"),
                  [&] {
                      EintraegeLesen(Listenquellen::PLZAlle, {}, [&](const QString &e) { plzEintraege << e; });
                      EintraegeLesen(Listenquellen::Orte, {}, [&](const QString &e) { ortEintraege << e; });
                      return true;
                  });
    anfuegen(plzListe, plzEintraege);
    anfuegen(ortListe, ortEintraege);
    // Restored under blockers so that putting the old text back reports no change. On a
    // non-editable box, setCurrentText only chooses an item with exactly that text, if one exists.
    const QSignalBlocker stummPlz(plzListe), stummOrt(ortListe);
    plzListe->setCurrentText(plz);
    ortListe->setCurrentText(ort);
    Dialoge().sanduhr(false);
}
