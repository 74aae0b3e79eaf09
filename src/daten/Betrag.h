#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

// An amount of money with four decimals, exact like a currency column.
// Stored in the database as the integer count of ten-thousandths.
class Betrag
{
public:
    static constexpr std::int64_t Skala = 10000;

    constexpr Betrag() = default;
    static constexpr Betrag ausRoh(std::int64_t roh) { Betrag b; b.m_roh = roh; return b; }
    static constexpr Betrag ausCent(std::int64_t cent) { return ausRoh(cent * 100); }
    static Betrag ausDouble(double wert);   // rounded half away from zero to 4 decimals

    // Reads "1.234,56", "1234,5", "12" (German) or "12.50" (a single dot with
    // one or two decimals). Empty or malformed text gives no value.
    static std::optional<Betrag> ausText(const QString &text);

    constexpr std::int64_t roh() const { return m_roh; }
    double alsDouble() const { return double(m_roh) / Skala; }
    // Rounded to whole cents, half away from zero.
    std::int64_t cent() const;

    // German text with the given number of decimals and optional thousands dots.
    QString text(int nachkommastellen = 2, bool tausenderpunkte = false) const;

    constexpr Betrag operator+(Betrag o) const { return ausRoh(m_roh + o.m_roh); }
    constexpr Betrag operator-(Betrag o) const { return ausRoh(m_roh - o.m_roh); }
    constexpr Betrag operator*(std::int64_t faktor) const { return ausRoh(m_roh * faktor); }
    Betrag &operator+=(Betrag o) { m_roh += o.m_roh; return *this; }
    Betrag &operator-=(Betrag o) { m_roh -= o.m_roh; return *this; }
    constexpr auto operator<=>(const Betrag &) const = default;

private:
    std::int64_t m_roh = 0;
};

Q_DECLARE_METATYPE(Betrag)
