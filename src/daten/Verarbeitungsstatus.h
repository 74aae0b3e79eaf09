#pragma once

#include <QString>

// The processing state of a member (Mitgliederstamm.Verarbeitungsstatus).
// Collection runs take Erfasst to BankeinzugZugestellt; the statistics count
// 10 to 149 as current members.
namespace Verarbeitungsstatus {
constexpr int Erfasst = 10;
constexpr int AnschreibenZugestellt = 20;
constexpr int BankeinzugZugestellt = 30;
constexpr int Storno = 150;
constexpr int Gesperrt = 190;
constexpr int KuendigungVorhanden = 200;
}

// The text shown for a state code; empty for any code not listed above.
QString VerarbeitungsstatusText(int Status);
