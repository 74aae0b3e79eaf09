#pragma once

#include <QString>

// User passwords are kept only as Argon2id hashes. The hash is taken of the
// password in capitals, so a log-in matches in any letter case.
namespace Kennwort {

// A libsodium crypto_pwhash_str string ("$argon2id$..."); empty on failure.
QString Hash(const QString &kennwort);
// Yes when `kennwort` (any case) belongs to `hash`.
bool Pruefen(const QString &hash, const QString &kennwort);

} // namespace Kennwort
