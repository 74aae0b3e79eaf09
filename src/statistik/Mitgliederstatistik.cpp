/*
 * Maps each statistics list to its stored query and parameters, reads the result through
 * MitgliederzeilenLesen, and deletes members. lesen chains abfrage, parameter and the reader,
 * picking the date column that fits the list; uebersichtLesen binds only the organisation.
 */
#include "Mitgliederstatistik.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Transaktion.h"
#include "Verarbeitungsstatus.h"

namespace Mitgliederstatistik {

QString abfrage(Statistikliste liste)
{
    // Cancelled and terminated members share one query; parameter tells them apart by the state
    // range.
    return liste == Statistikliste::Aktive ? QStringLiteral("qryprmMitgliederStatistik")
                                           : QStringLiteral("qryprmMitgliederStatistikStorno");
}

QVariantMap parameter(const Statistikauswahl &a, Statistikliste liste)
{
    int von = 10, bis = 149;
    // The two ended lists set both bounds to one state, so the range holds a single code.
    if (liste == Statistikliste::Storniert)
        von = bis = Verarbeitungsstatus::Storno;
    else if (liste == Statistikliste::Gekuendigt)
        von = bis = Verarbeitungsstatus::KuendigungVorhanden;
    QVariantMap p{
        {QStringLiteral("prmFirmenID"), a.firmenId},
        {QStringLiteral("prmPersonalID"), a.personalId.isEmpty() ? QStringLiteral("*") : a.personalId},
        {QStringLiteral("prmStatusVon"), von},
        {QStringLiteral("prmStatusBis"), bis},
        {QStringLiteral("prmJahr"), a.jahr.isEmpty() ? QStringLiteral("*") : a.jahr},
        {QStringLiteral("prmMonat"), a.monat.isEmpty() ? QStringLiteral("*") : a.monat},
        {QStringLiteral("prmAuftragVon"), a.datumVon.isValid() ? a.datumVon : QDate(1980, 1, 1)},
        {QStringLiteral("prmAuftragBis"), a.datumBis.isValid() ? a.datumBis : QDate(2999, 1, 1)},
    };
    // Only the active-members query takes an interval parameter.
    if (liste == Statistikliste::Aktive)
        p.insert(QStringLiteral("prmIntervall"), QStringLiteral("*"));
    return p;
}

QList<Mitgliederzeile> lesen(Datenbank &db, const Statistikauswahl &auswahl, Statistikliste liste)
{
    Abfrage a = Abfrage::gespeichert(db, abfrage(liste));
    a.binde(parameter(auswahl, liste));
    return MitgliederzeilenLesen(a, liste == Statistikliste::Aktive ? QStringLiteral("Einzugsdatum")
                                                                     : QStringLiteral("Austrittsdatum"));
}

QList<Mitgliederzeile> uebersichtLesen(Datenbank &db, qint64 firmenId)
{
    Abfrage a = Abfrage::gespeichert(db, QStringLiteral("qryprmMitgliederUebersicht"));
    a.binde(QStringLiteral("prmFirmenID"), firmenId);
    return MitgliederzeilenLesen(a, QStringLiteral("Einzugsdatum"));
}

int loeschen(Datenbank &db, const QList<qint64> &mitglieder)
{
    // commit runs only after every delete has run, so an exception from ausfuehren skips it. The
    // statement is prepared once, and only the number is rebound for each member; an empty list
    // deletes nothing and answers 0.
    Transaktion t(db);
    Abfrage a(db, QStringLiteral("DELETE FROM Mitgliederstamm WHERE MitgliederID = :prmMitgliederID"));
    int geloescht = 0;
    for (qint64 nr : mitglieder) {
        a.binde(QStringLiteral("prmMitgliederID"), nr);
        geloescht += a.ausfuehren();
    }
    t.commit();
    return geloescht;
}

} // namespace Mitgliederstatistik
