/*
 * Describes the main window's ribbon as three constant tables (tabs, the groups on each tab, and
 * the buttons in each group) and loads them into an ACPRibbon through Belegen. The tables are
 * linked only by string ids: a group names its tab by the tab's id, a button names its group by
 * the group's id, and a button's own id is what the main window dispatches on. Each table is built
 * once, on first use, and handed out by const reference. Belegen adds the tables in the order
 * tabs, groups, buttons, and within each table in list order.
 */
#include "RibbonBelegung.h"

#include "ACPRibbon.h"

namespace RibbonBelegung {

// Tab ids are the keys that Gruppen() refers to; the order of this list is the order in which
// Belegen adds the tabs.
const QList<TabEintrag> &Tabs()
{
    // A function-local static is initialised once, on the first call, and lives until program end,
    // so the returned reference never dangles; C++ also makes that first initialisation safe when
    // several threads call at once.
    static const QList<TabEintrag> tabs = {
        {QStringLiteral("tab_Datei"), QStringLiteral("Datei")},
        {QStringLiteral("tab_Stammdaten"), QStringLiteral("Stammdaten")},
        {QStringLiteral("tab_Mandant"), QStringLiteral("Mandant")},
        {QStringLiteral("tab_Finanzen"), QStringLiteral("Finanzen")},
        {QStringLiteral("tab_PlanungenDoku"), QStringLiteral("Planungen / Dokumentenmanagement")},
        {QStringLiteral("tab_Übersicht"), QStringLiteral("Übersicht")},
        {QStringLiteral("tab_Optionen"), QStringLiteral("Optionen")},
    };
    return tabs;
}

// Group ids are strings used only as keys and are not kept in numeric order: "45", "60" and "50"
// follow one another on the Mandant tab, and the list order, not the id, decides the order in
// which Belegen adds them. Each group's second field must equal an id from Tabs().
const QList<GruppenEintrag> &Gruppen()
{
    static const QList<GruppenEintrag> gruppen = {
        {QStringLiteral("0"), QStringLiteral("tab_Datei"), QStringLiteral("Allgemein")},
        {QStringLiteral("1"), QStringLiteral("tab_Stammdaten"), QStringLiteral("Allgemein")},
        {QStringLiteral("2"), QStringLiteral("tab_Stammdaten"), QStringLiteral("Tiere")},
        {QStringLiteral("3"), QStringLiteral("tab_Stammdaten"), QStringLiteral("Finanzen")},
        {QStringLiteral("45"), QStringLiteral("tab_Mandant"), QStringLiteral("Gewerkschaft")},
        {QStringLiteral("60"), QStringLiteral("tab_Mandant"), QStringLiteral("Personalstamm")},
        {QStringLiteral("50"), QStringLiteral("tab_Mandant"), QStringLiteral("Mitgliederstamm")},
        {QStringLiteral("5"), QStringLiteral("tab_Finanzen"), QStringLiteral("Allgemein")},
        {QStringLiteral("6"), QStringLiteral("tab_PlanungenDoku"), QStringLiteral("Planungen")},
        {QStringLiteral("7"), QStringLiteral("tab_PlanungenDoku"), QStringLiteral("Dokumentenmanagement")},
        {QStringLiteral("8"), QStringLiteral("tab_Übersicht"), QStringLiteral("Allgemein")},
        {QStringLiteral("9"), QStringLiteral("tab_Übersicht"), QStringLiteral("Mitglieder")},
        {QStringLiteral("90"), QStringLiteral("tab_Übersicht"), QStringLiteral("Tiere")},
        {QStringLiteral("10"), QStringLiteral("tab_Optionen"), QStringLiteral("Allgemein")},
        {QStringLiteral("11"), QStringLiteral("tab_Optionen"), QStringLiteral("Talvex")},
        {QStringLiteral("12"), QStringLiteral("tab_Optionen"), QStringLiteral("Themen")},
    };
    return gruppen;
}

// Each button's second field must equal a group id from Gruppen(). Its picture number indexes
// RibbonBildliste::bild, which counts from 1 and yields a null icon for 0, so the colour buttons
// in group "12" get no icon. Captions may repeat ("NEU", "BEARBEITEN", "DTA / SEPA") because
// buttons are told apart by id. An empty tooltip ({}) means the button has none of its own.
const QList<KnopfEintrag> &Knoepfe()
{
    // Picture numbers here stay within 0 to 53, and RibbonBildliste::standardSymbole loads exactly
    // pictures 1 to 53.
    static const QList<KnopfEintrag> knoepfe = {
        // Datei
        {QStringLiteral("Druckereinstellung"), QStringLiteral("0"), QStringLiteral("Druckereinstellung"), 4, {}},
        {QStringLiteral("Sperren"), QStringLiteral("0"), QStringLiteral("Sperren"), 19, QStringLiteral("Sperrt die Anwendung")},
        {QStringLiteral("Beenden"), QStringLiteral("0"), QStringLiteral("Beenden"), 20, QStringLiteral("Beendet das Programm")},
        // Stammdaten
        {QStringLiteral("Anreden"), QStringLiteral("1"), QStringLiteral("Anreden"), 31, QStringLiteral("Anreden")},
        {QStringLiteral("Banken"), QStringLiteral("1"), QStringLiteral("Banken"), 27, {}},
        {QStringLiteral("Branchen"), QStringLiteral("1"), QStringLiteral("Branchen"), 28, {}},
        {QStringLiteral("Berufe"), QStringLiteral("1"), QStringLiteral("Berufe"), 29, {}},
        {QStringLiteral("Beschäftigungen"), QStringLiteral("1"), QStringLiteral("Beschäftigungen"), 46, {}},
        {QStringLiteral("Dienststellen"), QStringLiteral("1"), QStringLiteral("Dienststellen"), 49, {}},
        {QStringLiteral("PLZ"), QStringLiteral("1"), QStringLiteral("Postleitzahlen"), 30, {}},
        {QStringLiteral("Verteiler"), QStringLiteral("1"), QStringLiteral("Verteiler"), 34, {}},
        {QStringLiteral("Aufwendungen"), QStringLiteral("2"), QStringLiteral("Aufwendungen"), 41, QStringLiteral("Aufwendungen für Tiere")},
        {QStringLiteral("Tiere"), QStringLiteral("2"), QStringLiteral("Tiere"), 32, QStringLiteral("Verwalten der Tiere")},
        {QStringLiteral("Tierarten"), QStringLiteral("2"), QStringLiteral("Tierarten"), 33, {}},
        {QStringLiteral("Beitragsstufen"), QStringLiteral("3"), QStringLiteral("Beitragsstufen"), 53, {}},
        {QStringLiteral("Einzugsermächtigungen"), QStringLiteral("3"), QStringLiteral("Einzugsermächtigungen"), 35, {}},
        {QStringLiteral("Erlöskonten"), QStringLiteral("3"), QStringLiteral("Erlöskonten"), 34, {}},
        // Mandant
        {QStringLiteral("AdresseNeuIntern"), QStringLiteral("45"), QStringLiteral("NEU"), 9, {}},
        {QStringLiteral("AdresseBearbeitenIntern"), QStringLiteral("45"), QStringLiteral("BEARBEITEN"), 11, {}},
        {QStringLiteral("PersonalNeu"), QStringLiteral("60"), QStringLiteral("NEU"), 12, {}},
        {QStringLiteral("PersonalBearbeiten"), QStringLiteral("60"), QStringLiteral("BEARBEITEN"), 13, {}},
        {QStringLiteral("MitgliederNeu"), QStringLiteral("50"), QStringLiteral("NEU"), 3, {}},
        {QStringLiteral("MitgliederBearbeiten"), QStringLiteral("50"), QStringLiteral("BEARBEITEN"), 5, {}},
        // Finanzen
        {QStringLiteral("DTA"), QStringLiteral("5"), QStringLiteral("DTA / SEPA"), 14, {}},
        {QStringLiteral("Spende"), QStringLiteral("5"), QStringLiteral("Spendenbuchung"), 21, {}},
        {QStringLiteral("Provision"), QStringLiteral("5"), QStringLiteral("Provision"), 44, {}},
        // Planungen / Dokumentenmanagement
        {QStringLiteral("PlanTyp"), QStringLiteral("6"), QStringLiteral("Planungstypen"), 23, {}},
        {QStringLiteral("Planungen"), QStringLiteral("6"), QStringLiteral("Planungen"), 22, {}},
        {QStringLiteral("Dokumententypen"), QStringLiteral("7"), QStringLiteral("Dokumententypen"), 7, {}},
        {QStringLiteral("Dokumentenmanagement"), QStringLiteral("7"), QStringLiteral("Dokumentenmanagement"), 6, {}},
        // Übersicht
        {QStringLiteral("DTAÜ"), QStringLiteral("8"), QStringLiteral("DTA / SEPA"), 2, {}},
        {QStringLiteral("Mahnungen"), QStringLiteral("8"), QStringLiteral("Mahnungen"), 24, {}},
        {QStringLiteral("MitgliederAktive"), QStringLiteral("9"), QStringLiteral("Aktive"), 25, {}},
        {QStringLiteral("MitgliederGesamt"), QStringLiteral("9"), QStringLiteral("Gesamt"), 26, {}},
        {QStringLiteral("TiereÜbersicht"), QStringLiteral("90"), QStringLiteral("Tiere"), 42, {}},
        // Optionen
        {QStringLiteral("Anwender"), QStringLiteral("10"), QStringLiteral("Anwender"), 36, {}},
        {QStringLiteral("Datensicherung"), QStringLiteral("10"), QStringLiteral("Datensicherung"), 10, {}},
        {QStringLiteral("Datenbank"), QStringLiteral("10"), QStringLiteral("Datenbank"), 43, {}},
        {QStringLiteral("Nummernkreise"), QStringLiteral("10"), QStringLiteral("Nummernkreise"), 37, {}},
        {QStringLiteral("Schnittstelle"), QStringLiteral("10"), QStringLiteral("Schnittstelle"), 38, QStringLiteral("Im,- Export von/zu CSV-Dateien")},
        {QStringLiteral("Taschenrechner"), QStringLiteral("10"), QStringLiteral("Taschenrechner"), 40, QStringLiteral("Ruft den Windows Taschenrechner auf")},
        {QStringLiteral("TalveximWeb"), QStringLiteral("11"), QStringLiteral("Talvex im Web"), 1, {}},
        {QStringLiteral("Update BLZ"), QStringLiteral("11"), QStringLiteral("Update BLZ"), 16, {}},
        {QStringLiteral("Hilfe"), QStringLiteral("11"), QStringLiteral("Hilfe"), 8, {}},
        {QStringLiteral("Info"), QStringLiteral("11"), QStringLiteral("Info über"), 15, {}},
        {QStringLiteral("Blau"), QStringLiteral("12"), QStringLiteral("Blau"), 0, {}},
        {QStringLiteral("Schwarz"), QStringLiteral("12"), QStringLiteral("Schwarz"), 0, {}},
        {QStringLiteral("Silber"), QStringLiteral("12"), QStringLiteral("Silber"), 0, {}},
        {QStringLiteral("Grün"), QStringLiteral("12"), QStringLiteral("Grün"), 0, {}},
    };
    return knoepfe;
}

// Only forwards the table rows; it performs no check of its own that a referenced tab or group id
// exists.
void Belegen(ACPRibbon &ribbon)
{
    // Tabs come first so that every tab id a group refers to has already been added before that
    // group.
    for (const TabEintrag &t : Tabs())
        ribbon.AddTab(t.id, t.beschriftung);
    // Groups follow the tabs and precede the buttons for the same reason one level down: each
    // button's group id then names a group already added.
    for (const GruppenEintrag &g : Gruppen())
        ribbon.AddCat(g.id, g.tab, g.beschriftung, false);
    // Every button is added with its tooltip as stored, which may be empty.
    for (const KnopfEintrag &k : Knoepfe())
        ribbon.AddButton(k.id, k.gruppe, k.beschriftung, k.bild, false, k.tooltip);
}

} // namespace RibbonBelegung
