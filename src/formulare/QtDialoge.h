#pragma once

#include "Meldungen.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QMessageBox;

// The program's message service with real dialogs: message boxes with the
// standard title, input boxes, file and folder choosers, the hourglass
// pointer and the text of the status bar's second panel.
//
//   QtDialoge dialoge(hauptfenster);
//   dialoge.statusFeldSetzen(statusPanel2);
//   DialogeSetzen(&dialoge);
class QtDialoge : public Meldungen
{
public:
    // `besitzer` owns the dialogs (usually the main window); may be null.
    explicit QtDialoge(QWidget *besitzer = nullptr);

    void besitzerSetzen(QWidget *besitzer) { m_besitzer = besitzer; }
    // Where statusText() goes: a function, or the label of the second panel.
    // Without either the text is dropped.
    void statusZielSetzen(std::function<void(const QString &)> ziel);
    void statusFeldSetzen(QLabel *feld);

    void zeigen(Symbol symbol, const QString &text, const QString &titel = {}) override;
    bool frage(const QString &text, const QString &titel = {}) override;
    QString eingabe(const QString &text, const QString &vorgabe, bool *ok, const QString &titel = {}) override;
    QString ordnerWaehlen(QObject *besitzer, const QString &titel, const QString &startOrdner) override;
    QString dateiOeffnen(QObject *besitzer, const QString &titel, const QString &startOrdner,
                         const QString &filter) override;
    QString dateiSpeichern(QObject *besitzer, const QString &titel, const QString &vorschlag,
                           const QString &filter) override;
    void statusText(const QString &text) override;
    void sanduhr(bool an) override;
    void signalton() override;

    // The title a box shows for the given one: the standard title when empty.
    static QString titelFuer(const QString &titel);

private:
    QWidget *eltern(QObject *besitzer) const;

    QPointer<QWidget> m_besitzer;
    std::function<void(const QString &)> m_statusZiel;
    int m_sanduhren = 0;
};
