/*
 * Resolves ribbon command ids through a fixed table built once, and a separate hash of window
 * openers that other code plugs in at run time. Each lookup is a linear, exact search of the
 * table; the hash is keyed by the same id. Ausfuehren runs a frame entry's own action, and for a
 * window entry prefers a plugged-in opener, then the entry's own action, then the notice
 * NochNichtVerfuegbar. registrieren and verfuegbar only accept window entries, so the hash never
 * holds an id of another kind.
 */
#include "Befehle.h"

#include "Meldungen.h"
#include "frmMDI.h"

#include <QHash>

namespace Befehle {

namespace {

// Small builders so each table line states its kind; every frame entry in the table passes an
// action, a nothing entry never has one.
Eintrag rahmen(const QString &id, Aktion aktion) { return {id, Art::Rahmen, std::move(aktion)}; }
// A window entry's action stays empty unless the main window opens it itself, as for Info.
Eintrag fenster(const QString &id, Aktion eigen = {}) { return {id, Art::Fenster, std::move(eigen)}; }
Eintrag nichts(const QString &id) { return {id, Art::Nichts, {}}; }

// The name is captured by value, so the action outlives the temporary string it was built from.
Aktion thema(const QString &name)
{
    return [name](frmMDI &haupt) { haupt.ThemaSetzen(name); };
}

// Created on first use and kept for the run; insert replaces an earlier opener for the same id.
QHash<QString, Aktion> &registrierte()
{
    static QHash<QString, Aktion> fenster;
    return fenster;
}

} // namespace

// Built on the first call and never changed, so pointers returned by Suchen stay valid for the
// run.
const QList<Eintrag> &Tabelle()
{
    // The windows named in the comments are the ones the command opens.
    static const QList<Eintrag> tabelle = {
        // Datei
        rahmen(QStringLiteral("Druckereinstellung"), [](frmMDI &h) { h.DruckerEinrichten(); }),
        fenster(QStringLiteral("Sperren")),                  // frmProgrammSperren, modal
        rahmen(QStringLiteral("Beenden"), [](frmMDI &h) { h.close(); }),   // leads to the exit dialog
        // Stammdaten
        fenster(QStringLiteral("Anreden")),                  // frmAnreden: Aufruf
        fenster(QStringLiteral("Banken")),                   // frmBLZ
        fenster(QStringLiteral("Branchen")),                 // frmBranchen: Aufruf
        fenster(QStringLiteral("Berufe")),                   // frmBerufe: Aufruf
        fenster(QStringLiteral("Beschäftigungen")),          // frmBeschaeftigung: Aufruf
        fenster(QStringLiteral("Dienststellen")),            // frmDienststellen: Aufruf
        fenster(QStringLiteral("PLZ")),                      // frmPLZ: Aufruf("Bearbeiten")
        fenster(QStringLiteral("Verteiler")),                // frmVerteiler: Aufruf
        fenster(QStringLiteral("Aufwendungen")),             // frmAufwendungen: Aufruf
        nichts(QStringLiteral("Tiere")),
        nichts(QStringLiteral("Tierarten")),
        fenster(QStringLiteral("Beitragsstufen")),           // frmBeitraege: Aufruf
        fenster(QStringLiteral("Einzugsermächtigungen")),    // frmEinzugsermaechtigung: Aufruf
        fenster(QStringLiteral("Erlöskonten")),              // frmErloeskonten: Aufruf
        // Mandant
        fenster(QStringLiteral("AdresseNeuIntern")),         // frmFirmen: Aufruf("Erstellen", 1)
        fenster(QStringLiteral("AdresseBearbeitenIntern")),  // frmFirmen: Aufruf("Bearbeiten", 1)
        fenster(QStringLiteral("PersonalNeu")),              // frmPersonal: Aufruf("Erstellen", 2)
        fenster(QStringLiteral("PersonalBearbeiten")),       // frmPersonal: Aufruf("Bearbeiten", 2)
        fenster(QStringLiteral("MitgliederNeu")),            // frmMitglieder: Aufruf("Erstellen", 0, 0, "")
        fenster(QStringLiteral("MitgliederBearbeiten")),     // frmMitglieder: Aufruf("Bearbeiten", 0, 0, "")
        // Finanzen
        fenster(QStringLiteral("DTA")),                      // frmMitgliederFibu
        fenster(QStringLiteral("Spende")),                   // frmBuchungsjournal: Aufruf
        fenster(QStringLiteral("Provision")),                // commission overview
        // Planungen / Dokumentenmanagement
        fenster(QStringLiteral("PlanTyp")),                  // frmPlanungstypen: Aufruf
        fenster(QStringLiteral("Planungen")),                // frmPlanungen
        fenster(QStringLiteral("Dokumententypen")),          // frmDokumententypen
        fenster(QStringLiteral("Dokumentenmanagement")),     // frmDokumentenmanagement
        // Übersicht
        fenster(QStringLiteral("DTAÜ")),                     // frmDTAUebersicht
        fenster(QStringLiteral("Mahnungen")),                // frmMahnungUebersicht
        fenster(QStringLiteral("MitgliederAktive")),         // member statistics
        fenster(QStringLiteral("MitgliederGesamt")),         // frmMitgliederUebersicht
        nichts(QStringLiteral("TiereÜbersicht")),
        // Optionen
        fenster(QStringLiteral("Anwender")),                 // frmAnwender
        fenster(QStringLiteral("Datensicherung")),           // frmDatensicherung
        fenster(QStringLiteral("Datenbank")),                // frmDatenbank
        fenster(QStringLiteral("Nummernkreise")),            // frmNummerkreise: Aufruf
        fenster(QStringLiteral("Schnittstelle")),            // frmSchnittstelle
        rahmen(QStringLiteral("Taschenrechner"), [](frmMDI &h) { h.TaschenrechnerStarten(); }),
        fenster(QStringLiteral("TalveximWeb")),              // frmBrowser at its start address
        fenster(QStringLiteral("Update BLZ")),               // frmUpdate
        rahmen(QStringLiteral("Hilfe"), [](frmMDI &h) { h.HilfeAnzeigen(); }),
        fenster(QStringLiteral("Info"), [](frmMDI &h) { h.InfoZeigen(); }),   // frmAbout
        rahmen(QStringLiteral("Blau"), thema(QStringLiteral("Blau"))),
        rahmen(QStringLiteral("Schwarz"), thema(QStringLiteral("Schwarz"))),
        rahmen(QStringLiteral("Silber"), thema(QStringLiteral("Silber"))),
        rahmen(QStringLiteral("Grün"), thema(QStringLiteral("Grün"))),
    };
    return tabelle;
}

// Returns the first entry with exactly this id: Beenden is found, while beenden and an id missing
// from the table give nullptr.
const Eintrag *Suchen(const QString &id)
{
    for (const Eintrag &e : Tabelle())
        if (e.id == id)
            return &e;
    return nullptr;
}

bool registrieren(const QString &id, Aktion oeffnen)
{
    const Eintrag *e = Suchen(id);
    // Unknown ids and frame or nothing entries are refused, e.g. Blau or Tiere answer no and the
    // hash stays as it was.
    if (!e || e->art != Art::Fenster)
        return false;
    // An empty function unplugs the id, so the command falls back to the entry's own action or the
    // notice.
    if (oeffnen)
        registrierte().insert(id, std::move(oeffnen));
    else
        registrierte().remove(id);
    return true;
}

bool verfuegbar(const QString &id)
{
    const Eintrag *e = Suchen(id);
    // Info answers yes with nothing plugged in, because its entry carries its own action.
    return e && e->art == Art::Fenster && (registrierte().contains(id) || e->eigen);
}

void Ausfuehren(frmMDI &haupt, const QString &id)
{
    const Eintrag *e = Suchen(id);
    // Ids missing from the table are ignored without a notice.
    if (!e)
        return;
    switch (e->art) {
    case Art::Nichts:
        return;
    case Art::Rahmen:
        // Every frame entry of the table has an action, so this call has a target.
        e->eigen(haupt);
        return;
    case Art::Fenster:
        // Copied: the window opening may plug windows in or out.
        if (const Aktion oeffnen = registrierte().value(id))
            oeffnen(haupt);
        else if (e->eigen)
            e->eigen(haupt);
        else
            Hinweis(NochNichtVerfuegbar);
        return;
    }
}

} // namespace Befehle
