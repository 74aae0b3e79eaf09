#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QObject;

// Every message box, question, input box, file or folder dialog, the
// hourglass pointer and the status-bar text go through this one service.
// The program installs the real dialogs (forms library); tests install a
// scripted responder that records each message and answers questions, so no
// test ever blocks on a modal dialog. Modules call it without knowing widgets.
class Meldungen
{
public:
    enum class Symbol { Keins, Information, Frage, Warnung, Fehler };

    virtual ~Meldungen() = default;

    // A message box with an OK button. An empty title means the standard
    // title (ModStart::Programmtitel).
    virtual void zeigen(Symbol symbol, const QString &text, const QString &titel = {}) = 0;
    // A Yes/No question with No as the default button; yes when Yes was chosen.
    virtual bool frage(const QString &text, const QString &titel = {}) = 0;
    // An input box; nullopt-like empty string with ok=false when cancelled.
    virtual QString eingabe(const QString &text, const QString &vorgabe, bool *ok, const QString &titel = {}) = 0;
    // Folder chooser; empty when cancelled.
    virtual QString ordnerWaehlen(QObject *besitzer, const QString &titel, const QString &startOrdner) = 0;
    // File dialogs; `filter` like "CSV-Dateien (*.csv)"; empty when cancelled.
    virtual QString dateiOeffnen(QObject *besitzer, const QString &titel, const QString &startOrdner,
                                 const QString &filter) = 0;
    virtual QString dateiSpeichern(QObject *besitzer, const QString &titel, const QString &vorschlag,
                                   const QString &filter) = 0;
    // The second panel of the main window's status bar.
    virtual void statusText(const QString &text) = 0;
    // Hourglass pointer on (true) or back to normal (false).
    virtual void sanduhr(bool an) = 0;
    // A short system beep.
    virtual void signalton() = 0;
};

// The installed service. Until one is installed, a silent one answers No to
// every question and cancels every dialog.
Meldungen &Dialoge();
// Installs a service (not owned); nullptr restores the silent one.
void DialogeSetzen(Meldungen *dienst);

// Convenience wrappers used throughout the program.
inline void Fehlermeldung(const QString &text, const QString &titel = {}) { Dialoge().zeigen(Meldungen::Symbol::Fehler, text, titel); }
inline void Hinweis(const QString &text, const QString &titel = {}) { Dialoge().zeigen(Meldungen::Symbol::Information, text, titel); }
inline bool JaNeinFrage(const QString &text, const QString &titel = {}) { return Dialoge().frage(text, titel); }
inline void StatusTextSetzen(const QString &text) { Dialoge().statusText(text); }

// The hourglass pointer for the length of a step, also when the step ends
// early (a return or an exception).
struct Sanduhr
{
    Sanduhr() { Dialoge().sanduhr(true); }
    ~Sanduhr() { Dialoge().sanduhr(false); }
    Sanduhr(const Sanduhr &) = delete;
    Sanduhr &operator=(const Sanduhr &) = delete;
};

// Holds back the message boxes of this thread while it lives: a run that
// holds its transaction (row locks on the server, the write lock on the
// file) must not wait on a box the user has not yet closed, and must not
// report a file before the file has its name. zeigen() of this thread is
// kept; questions, dialogs, the pointer and the status text go through as
// before. The kept messages are shown in their order by freigeben() or when
// the object goes, unless verwerfen() dropped them.
//
//   Meldungsaufschub aufschub;
//   { Transaktion t(db); ...; t.commit(); }   // boxes of the run are kept
//   dateien.abschliessen();
//   aufschub.freigeben();                     // now they are shown
class Meldungsaufschub
{
public:
    Meldungsaufschub();
    ~Meldungsaufschub();
    Meldungsaufschub(const Meldungsaufschub &) = delete;
    Meldungsaufschub &operator=(const Meldungsaufschub &) = delete;

    // Shows the kept messages and ends holding them back.
    void freigeben();
    // Drops the kept messages (they would no longer be true); holding goes on.
    void verwerfen();

    class Dienst;

private:
    std::unique_ptr<Dienst> m_dienst;
    Dienst *m_vorher;   // an outer deferral of the same thread
};

// Joins lines of a message with line breaks.
inline QString Zeilen(const QStringList &zeilen) { return zeilen.join(QLatin1Char('\n')); }
