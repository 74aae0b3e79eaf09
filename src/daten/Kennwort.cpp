/*
 * Hashes and checks user passwords with libsodium's Argon2id string functions. Both first turn the
 * password into capitals and then UTF-8, so hashing and checking work on the same bytes. Each
 * function first makes sure the library has been initialised.
 */
#include "Kennwort.h"

#include <sodium.h>

namespace Kennwort {

namespace {
bool bereit()
{
    // Initialised once, on first use; if the init fails, Hash returns empty and Pruefen returns no
    // for the rest of the run.
    static const bool ok = sodium_init() >= 0;
    return ok;
}
} // namespace

QString Hash(const QString &kennwort)
{
    if (!bereit())
        return {};
    const QByteArray klartext = kennwort.toUpper().toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, klartext.constData(), quint64(klartext.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool Pruefen(const QString &hash, const QString &kennwort)
{
    if (!bereit() || hash.isEmpty())
        return false;
    const QByteArray h = hash.toLatin1();
    const QByteArray klartext = kennwort.toUpper().toUtf8();
    return crypto_pwhash_str_verify(h.constData(), klartext.constData(), quint64(klartext.size())) == 0;
}

} // namespace Kennwort
