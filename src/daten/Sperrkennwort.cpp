/*
 * Holds only a keyed BLAKE2b hash of the lock password, under a random key made on first use.
 * Hashes therefore match only within the same run.
 */
#include "Sperrkennwort.h"

#include <sodium.h>

#include <array>

namespace {

using Schluessel = std::array<unsigned char, crypto_generichash_KEYBYTES>;

// Drawn once per run; never leaves this file.
const Schluessel &laufSchluessel()
{
    // A function-local static is set up once, even with several threads. If libsodium cannot
    // start, the program aborts.
    static const Schluessel schluessel = [] {
        Schluessel s{};
        if (sodium_init() < 0)
            qFatal("libsodium kann nicht gestartet werden");
        randombytes_buf(s.data(), s.size());
        return s;
    }();
    return schluessel;
}

QByteArray streuwert(const QString &kennwort)
{
    const Schluessel &schluessel = laufSchluessel();
    QByteArray text = kennwort.toUtf8();
    QByteArray hash(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()),
                       reinterpret_cast<const unsigned char *>(text.constData()), quint64(text.size()),
                       schluessel.data(), schluessel.size());
    // The UTF-8 copy of the password is wiped before it is released.
    sodium_memzero(text.data(), size_t(text.size()));
    return hash;
}

} // namespace

void Sperrkennwort::setzen(const QString &kennwort)
{
    m_hash = streuwert(kennwort);
}

bool Sperrkennwort::pruefen(const QString &kennwort) const
{
    if (m_hash.isEmpty())
        return false;
    const QByteArray vergleich = streuwert(kennwort);
    // Both hashes are crypto_generichash_BYTES long, and sodium_memcmp takes the same time
    // whichever bytes differ.
    return sodium_memcmp(vergleich.constData(), m_hash.constData(), size_t(m_hash.size())) == 0;
}

void Sperrkennwort::leeren()
{
    m_hash.clear();
}
