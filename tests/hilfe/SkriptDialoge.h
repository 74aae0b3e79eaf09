#pragma once

#include "Meldungen.h"

#include <QList>
#include <QQueue>
#include <QString>

// The scripted responder of the tests: records every message and answers
// questions and dialogs from queues (an empty queue answers No / cancels).
// Installs itself on construction and restores the silent service when it
// goes out of scope.
class SkriptDialoge : public Meldungen
{
public:
    struct Eintrag
    {
        Symbol symbol;
        QString text;
        QString titel;   // as passed; empty means the standard title
        bool istFrage = false;
    };

    SkriptDialoge() { DialogeSetzen(this); }
    ~SkriptDialoge() override { DialogeSetzen(nullptr); }

    QList<Eintrag> meldungen;
    QQueue<bool> antworten;         // answers to frage()
    QQueue<QString> eingaben;       // answers to eingabe(), ordnerWaehlen(), dateiOeffnen(), dateiSpeichern()
    QStringList statusTexte;
    int sanduhrTiefe = 0;
    int signaltoene = 0;

    void zeigen(Symbol s, const QString &text, const QString &titel) override { meldungen.append({s, text, titel, false}); }
    bool frage(const QString &text, const QString &titel) override
    {
        meldungen.append({Symbol::Frage, text, titel, true});
        return antworten.isEmpty() ? false : antworten.dequeue();
    }
    QString eingabe(const QString &text, const QString &, bool *ok, const QString &titel) override
    {
        meldungen.append({Symbol::Keins, text, titel, true});
        if (ok)
            *ok = !eingaben.isEmpty();
        return eingaben.isEmpty() ? QString() : eingaben.dequeue();
    }
    QString ordnerWaehlen(QObject *, const QString &, const QString &) override { return naechste(); }
    QString dateiOeffnen(QObject *, const QString &, const QString &, const QString &) override { return naechste(); }
    QString dateiSpeichern(QObject *, const QString &, const QString &, const QString &) override { return naechste(); }
    void statusText(const QString &text) override { statusTexte.append(text); }
    void sanduhr(bool an) override { sanduhrTiefe += an ? 1 : -1; }
    void signalton() override { ++signaltoene; }

    QString letzterText() const { return meldungen.isEmpty() ? QString() : meldungen.last().text; }

private:
    QString naechste() { return eingaben.isEmpty() ? QString() : eingaben.dequeue(); }
};
