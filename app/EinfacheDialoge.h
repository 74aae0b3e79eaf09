/*
 * Declares a Meldungen implementation that overrides the methods listed here with plain Qt calls.
 * It declares no fields, so it keeps no state between calls.
 */
#pragma once

#include "Meldungen.h"

// Plain Qt dialogs for the message service, used until the forms library
// provides the program's own.
class EinfacheDialoge : public Meldungen
{
public:
    void zeigen(Symbol symbol, const QString &text, const QString &titel) override;
    bool frage(const QString &text, const QString &titel) override;
    QString eingabe(const QString &text, const QString &vorgabe, bool *ok, const QString &titel) override;
    // When besitzer is a widget it becomes the dialog's parent; otherwise the active window is
    // used.
    QString ordnerWaehlen(QObject *besitzer, const QString &titel, const QString &startOrdner) override;
    QString dateiOeffnen(QObject *besitzer, const QString &titel, const QString &startOrdner,
                         const QString &filter) override;
    QString dateiSpeichern(QObject *besitzer, const QString &titel, const QString &vorschlag,
                           const QString &filter) override;
    void statusText(const QString &text) override;
    void sanduhr(bool an) override;
    void signalton() override;
};
