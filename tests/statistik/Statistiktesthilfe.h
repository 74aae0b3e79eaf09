#pragma once

#include "Abfrage.h"
#include "Datenbank.h"
#include "Formular.h"
#include "TestUmgebung.h"
#include "frmBerichtVorschau.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

// Helpers of the statistics and overview window tests.

inline void aendern(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    a.ausfuehren();
}

// The report previews open on screen.
inline int vorschauFenster()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmBerichtVorschau *>(w) && w->isVisible())
            ++n;
    return n;
}

inline void vorschauenSchliessen()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmBerichtVorschau *>(w))
            w->close();
}

// A picture of the window at the given size (twips) for people to look at,
// in build/testausgabe/statistik; yes when it was written.
inline bool bildAblegen(QWidget *fenster, const QString &name, int breiteTwips, int hoeheTwips)
{
    const QString ordner = QStringLiteral(RB_TESTAUSGABE "/statistik");
    QDir().mkpath(ordner);
    fenster->resize(TwipsZuPixel(breiteTwips), TwipsZuPixel(hoeheTwips));
    return fenster->grab().save(ordner + QLatin1Char('/') + name
                                + (TestUmgebung::aufServer() ? QStringLiteral("_server") : QString())
                                + QStringLiteral(".png"));
}
