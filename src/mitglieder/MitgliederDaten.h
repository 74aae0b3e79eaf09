#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class Datensatzliste;

// Reads and writes of the member window frmMitglieder. The window reads its
// members through the stored query qryprmMitgliederstammAnzeigen and writes
// one row of Mitgliederstamm per save, on a connection of the save's own.
namespace MitgliederDaten {

// ---------------------------------------------------------------------------
// Reading the members

// The filter options of the window ("&Aktive", "&Stornierte", "Gekündigte",
// "A&lle") and the processing states each reads.
enum class Auswahl { Aktive, Stornierte, Gekuendigte, Alle };

struct Statusbereich
{
    int von;
    int bis;
};
// Aktive 10 to 30, Stornierte 150 only, Gekündigte 200 only, Alle 10 to 200.
Statusbereich BereichDerAuswahl(Auswahl auswahl);
// The option of a filter button's caption ("&Aktive" …); none for other text.
std::optional<Auswahl> AuswahlAusText(const QString &beschriftung);

// Opens the window's record set: the members of the organisation and of the
// staff value (a PersonalID as text, or "*" for all staff) whose state lies
// in the option's range, limited to one member number when `mitgliederId`
// is above 0, in member-number order. The set holds the columns the window
// pages and searches by: MitgliederID, Name, Vorname, Strasse, PersonalName
// and Verarbeitungsstatus. Answers the number of rows read. Throws DbFehler;
// the set then stays closed.
int MitgliederLesen(Datensatzliste &mitglieder, int firmenId, const QString &personal, Auswahl auswahl,
                    int mitgliederId = 0);

// Every column of one member as the window's query delivers it (the table's
// columns and PersonalName), read now; empty when there is no such member.
// Throws DbFehler.
QVariantMap MitgliedLesen(qint64 mitgliederId);

// The window's caption for that many rows read:
// "Mitgliederstamm [keine Daten vorhanden ...]" for none, else
// "Mitgliederstamm [Anzahl der gelieferten Datensätze = <n>]".
QString Fenstertitel(int anzahl);

// ---------------------------------------------------------------------------
// Life cycle of the processing state (pure: no database)

// What moves a member's Verarbeitungsstatus.
enum class Ereignis {
    Erstellt,               // member created: 10
    Anschreiben,            // welcome letter: 20 from at most 20
    Einzugsermaechtigung,   // mandate letter printed: 30 from at most 30
    Kuendigung,             // the member gave notice: 200 from at most 200
    Stornierung,            // annulment: 150 from at most 200
};

// The outcome of an event on a member. When the condition on the state
// before is not met, `erfolgt` is false and nothing changes (no message).
struct Statuswechsel
{
    bool erfolgt = false;
    int status = 0;                   // the state after (the state before when not erfolgt)
    bool austrittSetzen = false;      // the exit date is written …
    QDate austrittsdatum;             // … with this value (invalid: no value)
    bool bemerkungenSetzen = false;   // the remarks are written …
    QString bemerkungen;              // … with this text
};

// The event on a member in state `vorher`. `beendetAm` is the "Beendet am"
// box (the exit date of a notice), `bemerkungen` the remarks box, `heute`
// the day of an annulment.
Statuswechsel Lebenszyklus(int vorher, Ereignis ereignis, const QDate &beendetAm, const QString &bemerkungen,
                           const QDate &heute);

// The due-date advance of a collection run: when the member's new next due
// date is on or after its exit date (an empty exit date never is), the
// membership ends with state 200 and the system's remark.
Statuswechsel AustrittDurchFaelligkeit(int vorher, const QDate &neueFaelligkeit, const QDate &austrittsdatum);
// "Mitglied wurde das durch System gekündigt, …"
extern const QString AustrittBemerkung;

// ---------------------------------------------------------------------------
// Saving

// The save modes of the window: the two of the form, and the four that move
// the member through its life cycle.
enum class Speichermodus { Erstellen, Bearbeiten, Begruessung, Einzug, Kuendigen, Stornieren };

// The member's boxes as the window shows them. Texts of boxes are passed as
// shown: dates "dd.MM.yyyy" (or "yyyy-MM-dd"), amounts in German notation.
// List values are the chosen key; a null value or -1 means no choice.
struct Mitglied
{
    QString mitgliederNr;             // creating: txt(0) as typed; else the key of the member shown
    QVariant personalId;              // the staff list's value; written on create only
    QVariant anredeId;
    QString name, vorname, strasse, region, plz, ort, land;
    QString telefon, telefax, mobil, telefon1, telefax1, mobil1;
    QString email, internet, pAnrede;
    QString geburtsdatum;             // empty: no value
    QString mitgliedSeit;             // required
    QString gueltigAb;                // "Erstzahlung"; required
    QString naechsteFaelligkeit;      // required when changing; a new member takes gueltigAb
    QString austrittsdatum;           // "Beendet am"; written when changing and by a notice
    QString mitgliedsbetrag;          // the fee; required, stored to three decimals
    QVariant beitragsId;
    bool bearbeitungsgebuehrJN = false;
    QString bearbeitungsbetrag;       // empty is 0; stored only when the fee is ticked, else 0
    QVariant einzugsId;
    bool bankeinzugJN = false;
    bool abbuchungJN = false;
    bool erstAbbuchungJN = false;
    QString kontoinhaber, konto;
    QString blz;                      // the bank-code box; its first 8 characters are stored
    QString bankname, iban, bic;
    QString mandatsId;                // empty: "00002"
    QString ausgestelltAm;
    QString sepaType;                 // the sequence-type list's value; empty: "FRST"
    QString sepaZweck;
    QString verw1, verw2;
    QStringList erw;                  // Erw1 … Erw6; missing entries are ""
    bool sperreJN = false;
    QString datumSperre;
    bool informationJN = false;
    QString infoDatei;
    QString logoDatei;                // path of the member's picture; "" for none
    QVariant berufId, dienststelleId;
    QString dienststellenbezeichnungAlt, dienststellenbezeichnungNeu;
    QVariant beschaeftigungsverhaeltnisId;
    QVariant vollzeitTeilzeit;        // 0, 25, 50, 75 or 100
    QVariant verteilerId;
    QString beurlaubtBis;
    bool ruhestandJN = false;
    QString ruhestandSeit;
    bool oMitgliederJN = false, auMitgliederJN = false, ehrenamtlichJN = false, mitgliedJN = false;
    QString bemerkungen;
    // The change stamp (Satzversion) read with the member when the window
    // showed it; changing and the life-cycle saves that write boxes
    // (notice, annulment) save only while the row still has it.
    QVariant satzversion;
};

enum class Speicherergebnis {
    Gespeichert,       // the row was written
    NichtZutreffend,   // a life-cycle save whose condition did not hold: nothing written
    NummerUngueltig,   // the member number is no whole number from 1 to 2147483647: nothing written
    NummerVergeben,    // creating: a member with that number exists (3022): nothing written
    FalscherTyp,       // a box holds a value of the wrong type (13): nothing written
    Geaendert,         // the row was changed elsewhere since it was shown (a collection run,
                       // another workstation): nothing written
    Fehlgeschlagen,    // any other failure, written to the error log: nothing written
};

// Saves the member in that mode. Creating adds the row with state 10, the
// next due date taken from "Erstzahlung" and the creation stamp; changing
// writes every column of a box and the change stamp; the life-cycle modes
// apply Lebenszyklus to the stored state with the change stamp. Every save
// moves the row's Satzversion on. Changing, notice and annulment write boxes
// the user saw, so they write only while the row has the Satzversion of
// `m` (else Geaendert); the letters' states (welcome, mandate) write no box
// and move the stored state on whatever changed meanwhile. The member
// number is checked first. Never throws; a failure other than the number,
// the duplicate, the wrong type and a changed row is written to the error log.
Speicherergebnis MitgliedSpeichern(Speichermodus modus, const Mitglied &m);

// The message the window shows for an outcome; empty for NichtZutreffend.
// Gespeichert gives the message of the form's saves, Geaendert
// MeldungSatzGeaendert (Satzstempel.h).
QString Meldung(Speicherergebnis ergebnis);

// The member number of the box: a whole number from 1 to 2147483647 (blanks
// around it allowed); none otherwise.
std::optional<int> MitgliedsnummerLesen(const QString &text);

} // namespace MitgliederDaten
