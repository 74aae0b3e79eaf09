#pragma once

#include "Abfrage.h"
#include "Datenbank.h"
#include "SchluesselListe.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

// Drives a record window's controls by name as a user would: typing into
// boxes, choosing list entries, clicking buttons. A window test either
// holds one or derives from it and names the window it opened with
// bedienen().
class Bedienung
{
public:
    Bedienung() = default;
    explicit Bedienung(QWidget *fenster) : m_fenster(fenster) {}

    void bedienen(QWidget *fenster) { m_fenster = fenster; }

    template <typename T = QWidget>
    T *element(const QString &name) const
    {
        T *w = m_fenster->findChild<T *>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    QLineEdit *txt(int i) const { return element<QLineEdit>(QStringLiteral("txt(%1)").arg(i)); }

    // Types the text over the box's content, key by key (so length limits
    // and input checks apply), and leaves the box.
    void tippen(QLineEdit *feld, const QString &text) const
    {
        feld->setFocus();
        feld->selectAll();
        if (text.isEmpty())
            QTest::keyClick(feld, Qt::Key_Delete);
        for (const QChar c : text)   // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        emit feld->editingFinished();
    }

    // Puts a value into the control of that name: a box gets it typed, a
    // list-only list chooses the entry with that value (or its text), an
    // editable list gets it typed, a check box is clicked into that state
    // ("1" / "0").
    void setzen(const QString &name, const QString &wert) const
    {
        QWidget *w = element(name);
        if (auto *le = qobject_cast<QLineEdit *>(w)) {
            tippen(le, wert);
        } else if (auto *liste = qobject_cast<SchluesselListe *>(w); liste && !liste->isEditable()) {
            int i = liste->findeWert(wert);
            if (i < 0)
                i = liste->findText(wert);
            liste->setCurrentIndex(i);
            emit liste->activated(i);
        } else if (auto *cmb = qobject_cast<QComboBox *>(w)) {
            if (cmb->isEditable())
                tippen(cmb->lineEdit(), wert);
            else
                cmb->setCurrentIndex(cmb->findText(wert));
        } else if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
            if (knopf->isChecked() != (wert == QLatin1String("1")))
                knopf->click();
        } else if (auto *pt = qobject_cast<QPlainTextEdit *>(w)) {
            pt->setPlainText(wert);
        } else {
            qFatal("%s lässt sich nicht setzen", qPrintable(name));
        }
    }

    void funktion(const QString &name) const
    {
        auto *cmb = element<QComboBox>(QStringLiteral("cmbFunktion"));
        const int i = cmb->findText(name);
        if (i < 0)
            qFatal("Funktion %s fehlt", qPrintable(name));
        cmb->setCurrentIndex(i);
        emit cmb->activated(i);
    }
    void klick(const QString &name) const { QTest::mouseClick(element<QAbstractButton>(name), Qt::LeftButton); }
    void ausfuehren() const { klick(QStringLiteral("cmdAusfuehren")); }
    void nav(int i) const { klick(QStringLiteral("cmdNav(%1)").arg(i)); }

private:
    QWidget *m_fenster = nullptr;
};

// Every row of a query, each as a map.
inline QList<QVariantMap> dbZeilen(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    QList<QVariantMap> zeilen;
    while (a.naechste())
        zeilen << a.zeile();
    return zeilen;
}

// One row of the database as a map; empty when there is none.
inline QVariantMap dbZeile(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    return a.naechste() ? a.zeile() : QVariantMap();
}

// Runs a statement that changes the database (a fixture's UPDATE or
// INSERT); answers the number of changed rows.
inline int dbAendern(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    return a.ausfuehren();
}

// The single value of a one-column query (a count, a number); 0 without a row.
inline qint64 dbZahl(const QString &sql, const QVariantMap &parameter = {})
{
    const QVariantMap z = dbZeile(sql, parameter);
    return z.isEmpty() ? 0 : z.first().toLongLong();
}
