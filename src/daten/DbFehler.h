#pragma once

#include <QString>
#include <exception>

// An error of a data operation, carrying the error number the windows react to:
//   3021 no current row      3022 duplicate key         3024 file not found
//   3045 file in use         3200 row is referenced      3201 parent row missing
//   3031 wrong password / not a database                 13   value of the wrong type
//   3078 table or query unknown   3265 column unknown    61   disk full
//   3051 file cannot be written   3218 row locked by another workstation
//   3314 required column empty    3000 any other engine error
class DbFehler : public std::exception
{
public:
    DbFehler(int nummer, QString text) : m_nummer(nummer), m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

    int nummer() const { return m_nummer; }
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    int m_nummer;
    QString m_text;
    QByteArray m_utf8;
};

namespace Fehlernummer {
constexpr int FalscherTyp = 13;
constexpr int DatentraegerVoll = 61;
constexpr int AllgemeinerFehler = 3000;
constexpr int KeinAktuellerDatensatz = 3021;
constexpr int DoppelterSchluessel = 3022;
constexpr int DateiNichtGefunden = 3024;
constexpr int UngueltigesKennwort = 3031;
constexpr int DateiInBenutzung = 3045;
constexpr int NichtBeschreibbar = 3051;
constexpr int TabelleUnbekannt = 3078;
constexpr int DatensatzGesperrt = 3218;
constexpr int VerweisVorhanden = 3200;
constexpr int VerweisFehlt = 3201;
constexpr int SpalteUnbekannt = 3265;
constexpr int PflichtwertFehlt = 3314;
}
