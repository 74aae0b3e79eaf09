#pragma once

// Real collection runs for the tests of the payment archive: the three due
// members of the collection tests collected into a DTAUS file or a SEPA
// document, as the member accounts window would.
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "TestUmgebung.h"
#include "tswDTAOpt.h"

#include <QDir>
#include <QFile>

// A fresh folder under build/testausgabe/archiv (per engine).
inline QString archivAusgabe(const QString &name) { return Testausgabe(QStringLiteral("archiv"), name); }

inline QByteArray dateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A DTAUS run over the three due members; its DTAUS0 lies in `ordner`.
inline Einzugslauf::Ergebnis dtausLauf(const QString &ordner)
{
    FaelligeVorbereiten();
    return Einzugslauf::DtausUebergabe(FaelligeAuswahl(), Faellige, DtausOptionen(ordner));
}

// A SEPA run over the three due members; its document lies in `ordner`.
inline Einzugslauf::Ergebnis sepaLauf(const QString &ordner)
{
    FaelligeVorbereiten();
    return Einzugslauf::SepaUebergabe(FaelligeAuswahl(), Faellige, SepaTestauftrag(ordner));
}

// A SEPA or a DTAUS run, its file in the test output folder `name`.
inline Einzugslauf::Ergebnis lauf(bool sepa, const QString &name)
{
    const QString ordner = archivAusgabe(name);
    return sepa ? sepaLauf(ordner) : dtausLauf(ordner);
}
