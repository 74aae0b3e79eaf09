#pragma once

#include <QString>
#include <functional>

// The creditor accounts of an organisation, into which its collection runs
// collect: the rows of the stored query qryVerbandExternBanken.
namespace Glaeubigerkonten {

// The kind of organisation whose accounts are read: the organisations of
// FirmenstammExtern, the only kind the program keeps.
constexpr quint8 FirmenstammExtern = 2;

// Reads the accounts of organisation `firmenId` in the query's order and
// hands each as a list entry, BLZ, Bankname, BIC, Konto, Kontoinhaber, IBAN
// and SepaID joined by tab characters (NULL as empty text), to `ablage` as
// soon as it is read. Throws DbFehler; entries handed over before a failure
// stay handed over.
void KontenLesen(qint32 firmenId, const std::function<void(const QString &eintrag)> &ablage);

} // namespace Glaeubigerkonten
