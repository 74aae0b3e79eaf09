#pragma once

#include "Abfrage.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "Meldungen.h"
#include "SkriptDialoge.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>

// Small readers the shell tests share.
namespace ShellTest {

// The error-log rows added after the row `nachId`, oldest first.
inline QList<QVariantMap> logbuchSeit(qint64 nachId)
{
    return dbZeilen(QStringLiteral("SELECT * FROM Logbuch WHERE LogbuchID > :id ORDER BY LogbuchID"),
                    {{QStringLiteral("id"), nachId}});
}

inline qint64 letzteLogbuchId()
{
    return dbZahl(QStringLiteral("SELECT coalesce(max(LogbuchID), 0) FROM Logbuch"));
}

// The control of that object name in `fenster`; a missing one ends the test
// run, since every later step would only fail for the same reason.
template <typename T>
T *element(QWidget *fenster, const char *name)
{
    T *w = fenster->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("Steuerelement %s fehlt", name);
    return w;
}

// Yes when any column of the row holds `text` in any letter case.
inline bool zeileEnthaelt(const QVariantMap &zeile, const QString &text)
{
    for (const QVariant &wert : zeile)
        if (wert.toString().contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}

inline QString symbolName(Meldungen::Symbol s)
{
    switch (s) {
    case Meldungen::Symbol::Information: return QStringLiteral("Information");
    case Meldungen::Symbol::Frage: return QStringLiteral("Frage");
    case Meldungen::Symbol::Warnung: return QStringLiteral("Warnung");
    case Meldungen::Symbol::Fehler: return QStringLiteral("Fehler");
    case Meldungen::Symbol::Keins: break;
    }
    return QStringLiteral("Keins");
}

// The recorded messages as "Symbol|Text".
inline QStringList protokoll(const SkriptDialoge &dialoge)
{
    QStringList zeilen;
    for (const auto &m : dialoge.meldungen)
        zeilen << symbolName(m.symbol) + QLatin1Char('|') + m.text;
    return zeilen;
}

// Runs `aktion` on the modal window named `name` as soon as it shows, so a
// test can drive a window that blocks in exec(). Should the window still be
// open ten seconds later, it is ended, so that a failing test cannot hang.
inline void beiModalemFenster(const QString &name, std::function<void(QDialog *)> aktion)
{
    auto *suche = new QTimer;
    suche->setInterval(10);
    QObject::connect(suche, &QTimer::timeout, [suche, name, aktion] {
        auto *fenster = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!fenster || fenster->objectName() != name || !fenster->isVisible())
            return;
        suche->stop();
        suche->deleteLater();
        QPointer<QDialog> offen = fenster;
        QTimer::singleShot(10000, [offen] {
            if (offen && offen->isVisible()) {
                qWarning("Das modale Fenster %s blieb offen und wurde beendet", qPrintable(offen->objectName()));
                offen->done(QDialog::Rejected);
            }
        });
        aktion(fenster);
    });
    suche->start();
}

} // namespace ShellTest
