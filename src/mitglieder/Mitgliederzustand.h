#pragma once

#include <QString>

#include <optional>

// The member window's mode and search state in one place. The window tells
// it what happened (a mode set by Aufruf, a member shown, the fields
// emptied, "Suchen" pressed, an Enter search, a filter changed) and sets its
// controls from the answers; no handler opens or locks a box of its own.
//
//   Mitgliederzustand z;
//   z.modusSetzen(Mitgliederzustand::Modus::Bearbeiten);
//   z.mitgliedAngezeigt(1002);   // the fields show member 1002
//   z.sucheBeginnen();           // number box open for a search; no member to act on
//   z.mitgliedAngezeigt(1003);   // paged: the search is over, box locked, 1003 acted on
//
// The member the run button's functions act on is the one whose row was
// read into the fields, by the key read with it, never the text of the
// number box; only "Erstellen" takes the number box, as the new member's
// number.
struct Mitgliederaufruf
{
    qint64 mitgliederId = 0;
    int firmenId = 0;
    QString personalName;
};

class Mitgliederzustand
{
public:
    enum class Modus { Erstellen, Bearbeiten, Anzeigen };

    // "Erstellen", "Bearbeiten", "Anzeigen"; none for any other text.
    static std::optional<Modus> ModusAusText(const QString &text);
    static QString ModusText(Modus modus);

    // What the caller of Aufruf passed: in mode "Anzeigen" the member to
    // show, its organisation and its staff member's name; 0, 0 and empty
    // in the other modes.
    using Aufrufwerte = Mitgliederaufruf;

    // --- what happened ---------------------------------------------------

    // A mode set by Aufruf (or "Bearbeiten" once a new member is stored).
    // Ends a search and opens the number box again; "Erstellen" forgets the
    // member shown, since its fields are emptied for a new one. The values
    // passed are kept in "Anzeigen" only.
    void modusSetzen(Modus modus, const Aufrufwerte &werte = {});
    // The fields now show the stored member with that key (a page, a
    // search hit, a filter change, a save). Ends a search.
    void mitgliedAngezeigt(qint64 nummer);
    // The fields were emptied: no member is shown. Ends a search.
    void felderGeleert();
    // "Suchen": the number box opens for a search; the search boxes are
    // emptied, so no member counts as shown until one is shown again.
    void sucheBeginnen();
    // An Enter search ran (a hit is told by mitgliedAngezeigt). Outside
    // "Erstellen" the number box is locked until the next "Suchen".
    void eingabesucheGelaufen();
    // The organisation, the staff entry or the filter option changed: a
    // search ends.
    void auswahlGeaendert();
    // A key in a filled text box: "Suchen" is free again.
    void tasteInGefuelltemFeld();
    // The staff entry the user chose: "*" for "Alle Anzeigen", else a
    // PersonalID. The members are read for it; showing a member selects
    // that member's staff entry in the list without changing this.
    void personalfilterSetzen(const QString &wert);

    // --- what follows ----------------------------------------------------

    Modus modus() const { return m_modus; }
    const Aufrufwerte &aufrufwerte() const { return m_aufruf; }
    QString personalfilter() const { return m_personalfilter; }

    // Between "Suchen" and the member shown next: the search colour, the
    // hint, and no member to act on.
    bool sucheOffen() const { return m_sucheOffen; }
    // The number box takes typing: for a new member's number, or while a
    // search is open. A stored member's number is its key and stays locked.
    bool nummerBearbeitbar() const { return m_modus == Modus::Erstellen || m_sucheOffen; }
    // The number box is enabled (locked after an Enter search until the
    // next "Suchen", except while creating).
    bool nummerAktiv() const { return !m_nummerGesperrt; }
    // The member "Bearbeiten" and the life-cycle functions and letters act
    // on; none while no stored member is shown or a search is open.
    std::optional<qint64> zielmitglied() const;

    bool suchenAktiv() const { return m_suchenAktiv; }
    bool listensucheAktiv() const { return m_modus == Modus::Bearbeiten; }
    // The organisation, staff and function lists.
    bool auswahlAktiv() const { return m_modus != Modus::Anzeigen; }
    bool ausfuehrenAktiv(bool funktionGewaehlt) const { return m_modus != Modus::Anzeigen && funktionGewaehlt; }
    bool navigationSichtbar() const { return m_modus != Modus::Erstellen; }
    // A change of staff entry shows the first member read; while creating
    // the fields stay as typed.
    bool mitgliedZeigenNachAuswahl() const { return m_modus != Modus::Erstellen; }

private:
    Modus m_modus = Modus::Bearbeiten;
    Aufrufwerte m_aufruf;
    QString m_personalfilter = QStringLiteral("*");
    std::optional<qint64> m_angezeigt;
    bool m_sucheOffen = false;
    bool m_nummerGesperrt = false;
    bool m_suchenAktiv = true;
};
