/*
 * Builds, once per program run, the table of eight code-list editor configurations that the rest
 * of the program looks up by Codelistenart, plus the digit check used by number boxes. Small
 * builders supply the common parts: nummer for the read-only key box, text for an editable box,
 * and codeliste for the defaults shared by every list that adds rows. aufbauen then adjusts each
 * list's messages, required boxes and behaviour flags, assembles the number-range list by hand,
 * and appends all eight in the enumeration's order. CodelisteVon relies on that order and indexes
 * the list by the enum value.
 */
#include "Codelisten.h"

#include "Funktionsliste.h"

#include <limits>

namespace {

// The key box of a list whose numbers come from a number range.
Codelistenfeld nummer(const QString &spalte)
{
    // maxLaenge stays 0, so the box has no length limit; it is never written because nurLesen is
    // set.
    return {.spalte = spalte,
            .beschriftung = QStringLiteral("ID:"),
            .tooltip = QStringLiteral("Die Nummer wird vom Programm vergeben."),
            .nurLesen = true};
}

// An editable single-line box, limited to 50 characters unless another limit is given, as with the
// planning type's 100.
Codelistenfeld text(const QString &spalte, const QString &beschriftung, const QString &tooltip, int maxLaenge = 50)
{
    return {.spalte = spalte, .beschriftung = beschriftung, .tooltip = tooltip, .maxLaenge = maxLaenge};
}

// Every editor that adds rows: required is the text box (index 1).
Codeliste codeliste(Codelistenart art, const QString &fenster, const QString &titel, const QString &rahmen,
                    const QString &tabelle, const QString &feldname, QList<Codelistenfeld> felder,
                    const QString &nummernkreis, QStringList funktionen)
{
    // Every list built here starts with the same delete question and the same add and delete
    // messages; aufbauen overwrites the ones that differ afterwards, so these defaults apply only
    // where it leaves them alone.
    Codeliste c;
    c.art = art;
    c.fenstername = fenster;
    c.titel = titel;
    c.rahmen = rahmen;
    c.tabelle = tabelle;
    c.feldname = feldname;
    c.felder = std::move(felder);
    c.nummernkreis = nummernkreis;
    c.funktionen = std::move(funktionen);
    // Box 1, the first editable text box, is required both on add and on edit; box 0 is the key
    // and is left out.
    c.pflichtHinzufuegen = {1};
    c.pflichtBearbeiten = {1};
    c.meldungAngelegt = QStringLiteral("Daten erfolgreich angelegt!");
    c.meldungGeloescht = QStringLiteral("Daten wurden aus dem System entfernt!");
    c.loeschfrage = QStringLiteral("Datensatz aus dem System wirklich entfernen?");
    return c;
}

QList<Codeliste> aufbauen()
{
    // The full function list, shared by the employment, distribution, document type and planning
    // type editors; the other lists pass their own entries and orders.
    const QStringList vollstaendig{BitteWaehlen, FunktionHinzufuegen, FunktionBearbeiten, FunktionLoeschen,
                                   FunktionPflichtfelder};
    QList<Codeliste> listen;

    Codeliste anreden = codeliste(
        Codelistenart::Anreden, QStringLiteral("frmAnreden"), QStringLiteral("Anreden"), QStringLiteral("Anrede"),
        QStringLiteral("Anreden"), QStringLiteral("txtAnrede"),
        {nummer(QStringLiteral("AnredeID")),
         text(QStringLiteral("Anrede"), QStringLiteral("&Anrede:"), QStringLiteral("Geben Sie die Anrede ein."))},
        QStringLiteral("Anrede"), {BitteWaehlen, FunktionHinzufuegen, FunktionBearbeiten, FunktionLoeschen});
    // Salutations keep the default required boxes, but their function list has no "Zeige
    // Pflichtfelder" entry.
    anreden.meldungAngelegt = QStringLiteral("Daten erfolgreich gespeichert!");
    anreden.meldungVerwendet =
        QStringLiteral("Der Datensatz kann nicht gelöscht werden, da diese Anredeform bereits verwendet wird!");
    // With the question cleared, a salutation is deleted without asking.
    anreden.loeschfrage.clear();
    listen << anreden;

    Codeliste berufe = codeliste(
        Codelistenart::Berufe, QStringLiteral("frmBerufe"), QStringLiteral("Berufe"), QStringLiteral("Beruf"),
        QStringLiteral("Berufe"), QStringLiteral("txtBerufe"),
        {nummer(QStringLiteral("BerufID")),
         text(QStringLiteral("Berufsbezeichnung"), QStringLiteral("&Berufsbezeichnung:"),
              QStringLiteral("Geben Sie die Berufsbezeichnung ein."))},
        QStringLiteral("Berufe"),
        {BitteWaehlen, FunktionBearbeiten, FunktionHinzufuegen, FunktionLoeschen, FunktionPflichtfelder});
    // On edit the key box 0 is required as well as the text.
    berufe.pflichtBearbeiten = {0, 1};
    berufe.meldungAngelegt = QStringLiteral("Daten erfolgreich angehängt!");
    berufe.meldungVerwendet =
        QStringLiteral("Der Datensatz kann nicht gelöscht werden, da dieser Beruf bereits verwendet wird!");
    listen << berufe;

    Codeliste branchen = codeliste(
        Codelistenart::Branchen, QStringLiteral("frmBranchen"), QStringLiteral("Branchen"), QStringLiteral("Branche"),
        QStringLiteral("Branchen"), QStringLiteral("txtBranchen"),
        {nummer(QStringLiteral("BranchenID")),
         text(QStringLiteral("Bezeichnung"), QStringLiteral("&Bezeichnung:"),
              QStringLiteral("Geben Sie die Bezeichnung der Branche ein."))},
        QStringLiteral("Branche"), {FunktionHinzufuegen, BitteWaehlen, FunktionBearbeiten, FunktionLoeschen});
    branchen.meldungAngelegt = QStringLiteral("Branche erfolgreich angelegt!");
    branchen.meldungGeloescht = QStringLiteral("Datensatz erfolgreich gelöscht!");
    branchen.meldungVerwendet =
        QStringLiteral("Der Datensatz kann nicht gelöscht werden, da diese Branche bereits verwendet wird!");
    branchen.loeschfrage = QStringLiteral("Datensatz wirklich aus dem System entfernen?");
    // Only the branch list checks for duplicate texts, with separate messages for a duplicate on
    // add and on edit.
    branchen.eindeutigerText = true;
    branchen.meldungDoppeltAngelegt = QStringLiteral("Diese Branche wurde schon angelegt!");
    branchen.meldungDoppeltGeaendert = QStringLiteral("Änderung nicht möglich, da diese Branche schon vorhanden ist!");
    branchen.meldungOhneDatensatz = QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!");
    // Here an add empties the form for the next branch and a delete keeps the deleted row in view,
    // the reverse of both defaults.
    branchen.nachHinzufuegenLeeren = true;
    branchen.nachLoeschenLeeren = false;
    listen << branchen;

    Codeliste besch = codeliste(
        Codelistenart::Beschaeftigung, QStringLiteral("frmBeschaeftigung"), QStringLiteral("Beschäftigungen"),
        QStringLiteral("Beschäftigung"), QStringLiteral("Beschaeftigungsverhaeltnisse"),
        QStringLiteral("txtBeschaeftigung"),
        {nummer(QStringLiteral("BeschaeftigungsverhaeltnisID")),
         text(QStringLiteral("Beschaeftigungsverhaeltnis"), QStringLiteral("&Beschäftigung:"),
              QStringLiteral("Geben Sie das Beschäftigungsverhältnis ein."))},
        QStringLiteral("Besch"), vollstaendig);
    besch.meldungVerwendet =
        QStringLiteral("Sie können diese Beschäftigung nicht löschen, da sie im Programm verwendet wird!");
    listen << besch;

    Codeliste verteiler = codeliste(
        Codelistenart::Verteiler, QStringLiteral("frmVerteiler"), QStringLiteral("Verteiler"),
        QStringLiteral("Verteiler"), QStringLiteral("Verteiler"), QStringLiteral("txtVerteiler"),
        {nummer(QStringLiteral("VerteilerID")),
         text(QStringLiteral("Verteiler"), QStringLiteral("&Verteiler:"),
              QStringLiteral("Geben Sie die Bezeichnung des Verteilers ein."))},
        QStringLiteral("Vert"), vollstaendig);
    verteiler.meldungVerwendet =
        QStringLiteral("Sie können diese Verteiler nicht löschen, da sie im Programm verwendet wird!");
    listen << verteiler;

    // The array name "txt" is shared by the document type and planning type editors.
    Codeliste doku = codeliste(
        Codelistenart::Dokumententypen, QStringLiteral("frmDokumententypen"), QStringLiteral("Dokumententypen"),
        QStringLiteral("Dokumententyp"), QStringLiteral("Dokumententypen"), QStringLiteral("txt"),
        {nummer(QStringLiteral("DokumententypID")),
         text(QStringLiteral("Dokumententyp"), QStringLiteral("&Dokumententyp:"),
              QStringLiteral("Geben Sie die Bezeichnung des Dokumententyps ein."))},
        QStringLiteral("DokuTyp"), vollstaendig);
    doku.meldungVerwendet =
        QStringLiteral("Der Datensatz kann nicht gelöscht werden, da dieser Dokumententyp bereits verwendet wird!");
    listen << doku;

    // Only the planning type editor has a third box: multi-line, up to 255 characters, and
    // optional, since only box 1 is required.
    Codelistenfeld bemerkungen = text(QStringLiteral("Bemerkungen"), QStringLiteral("B&emerkungen:"),
                                      QStringLiteral("Bemerkungen zum Planungstyp (höchstens 255 Zeichen)."), 255);
    bemerkungen.mehrzeilig = true;
    Codeliste plan = codeliste(
        Codelistenart::Planungstypen, QStringLiteral("frmPlanungstypen"), QStringLiteral("Planungstypen"),
        QStringLiteral("Planungstyp"), QStringLiteral("Planungstypen"), QStringLiteral("txt"),
        {nummer(QStringLiteral("PlanungsTypID")),
         text(QStringLiteral("PlanungsTyp"), QStringLiteral("&Planungstyp:"),
              QStringLiteral("Geben Sie die Bezeichnung des Planungstyps ein."), 100),
         bemerkungen},
        QStringLiteral("Plantyp"), vollstaendig);
    plan.meldungVerwendet =
        QStringLiteral("Der Datensatz kann nicht gelöscht werden, da dieser Planungstyp bereits verwendet wird!");
    listen << plan;

    // The number-range editor is assembled field by field instead of through codeliste. Its
    // nummernkreis stays empty, so it cannot add rows and its key is treated as text, not a
    // number. Both required lists and all messages stay empty, and only editing is offered.
    const Codelistenfeld schluessel{.spalte = QStringLiteral("Schluessel"),
                                    .beschriftung = QStringLiteral("Schlüssel:"),
                                    .tooltip = QStringLiteral("Name des Nummernkreises (nicht änderbar)."),
                                    .nurLesen = true};
    const Codelistenfeld bezeichnung{.spalte = QStringLiteral("Bezeichnung"),
                                     .beschriftung = QStringLiteral("Bezeichnung:"),
                                     .tooltip = QStringLiteral("Was der Nummernkreis nummeriert (nicht änderbar)."),
                                     .nurLesen = true};
    // Wert is the only editable box; 10 characters fit the largest value IstGanzeZahl accepts,
    // 2147483647.
    const Codelistenfeld wert{.spalte = QStringLiteral("Wert"),
                              .beschriftung = QStringLiteral("&Wert:"),
                              .tooltip = QStringLiteral("Zuletzt vergebene Nummer; die nächste ist um eins höher."),
                              .maxLaenge = 10,
                              .nurZahlen = true};
    Codeliste nk;
    nk.art = Codelistenart::Nummernkreise;
    nk.fenstername = QStringLiteral("frmNummerkreise");
    nk.titel = QStringLiteral("Nummernkreise");
    nk.rahmen = QStringLiteral("Nummernkreis");
    nk.tabelle = QStringLiteral("NummernKreise");
    nk.feldname = QStringLiteral("txtNummerkreise");
    nk.felder = {schluessel, bezeichnung, wert};
    nk.funktionen = {BitteWaehlen, FunktionBearbeiten};
    listen << nk;

    return listen;
}

} // namespace

// Built on the first call and kept for the rest of the run; the static local is initialised only
// once, even with concurrent first calls.
const QList<Codeliste> &AlleCodelisten()
{
    static const QList<Codeliste> listen = aufbauen();
    return listen;
}

// Indexes by the enum's value, so Nummernkreise (7) is the eighth list appended in aufbauen.
const Codeliste &CodelisteVon(Codelistenart art) { return AlleCodelisten().at(int(art)); }

// Checks the characters before converting, because toLongLong alone would accept a sign such as
// "+5" or "-1".
bool IstGanzeZahl(const QString &text)
{
    // Surrounding blanks are dropped, so " 42 " counts as 42.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    const qlonglong zahl = t.toLongLong(&ok);
    // ok is false when the digits overflow qlonglong; within that range the cap rejects values
    // such as "2147483648".
    return ok && zahl <= std::numeric_limits<int>::max();
}
