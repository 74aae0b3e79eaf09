/*
 * Paints the pages of a Seitenplan with a QPainter in page units of a tenth of a millimetre.
 * Before each page is painted, einrichten has to be called on the painter: it scales the sheet so
 * that every later coordinate is in those units. seiteMalen walks the band positions the plan
 * holds for one page. formularband paints the form-like variants first, and any other band goes to
 * the method for its kind. The constructor works out each column's x-position and data column
 * index once. All single-line text goes through zeile, which measures with cached widths and draws
 * at a baseline it computes.
 */
#include "Berichtsmaler.h"

#include "Berichtsformat.h"

#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Gap between a column's text and the column's edge, 0.1 mm.
constexpr double Abstand = 20;

// Standard is never passed here, because callers resolve it with wirksam first; anything not right
// or centre falls back to left.
int flags(Ausrichtung a)
{
    switch (a) {
    case Ausrichtung::Rechts:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Ausrichtung::Mitte:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// A point is 0.3528 mm, which is 3.528 units: 8.5 pt gives 29.988, rounded to a pixel size of 30.
Berichtsmaler::Schrift Berichtsmaler::schrift(double punkt, bool fett)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Sizes in the painter's units (0.1 mm), one point = 0.3528 mm; no
    // hinting, so that widths measured here are the widths on every device.
    f.setPixelSize(qRound(punkt * 3.528));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(fett);
    // Any letter spacing turns ligatures off, so that "ff" and "fi" stay
    // letters a reader can search for and copy out of a PDF. Qt keeps the
    // spacing in 1/64 units and drops anything smaller, so 0.02 (0.002 mm a
    // letter) is the least that still counts.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return {f, QFontMetricsF(f), {}};
}

qreal Berichtsmaler::Schrift::breite(const QString &text) const
{
    // The cache is keyed by the exact text and is filled from a const method, so breiten must be
    // mutable.
    if (const auto it = breiten.constFind(text); it != breiten.constEnd())
        return *it;
    // Past 50000 entries the whole cache is dropped, which keeps memory bounded at the cost of
    // measuring again.
    if (breiten.size() > 50000)
        breiten.clear();
    const qreal b = masse.horizontalAdvance(text);
    breiten.insert(text, b);
    return b;
}

Berichtsmaler::Berichtsmaler(const Seitenplan &plan, QDate druckdatum)
    : m_plan(plan), m_druckdatum(druckdatum), m_titel(schrift(16, true)), m_text(schrift(8.5, false)),
      m_fett(schrift(8.5, true)), m_kopf(schrift(8, true)), m_klein(schrift(8, false))
{
    const Berichtsbeschreibung &b = plan.beschreibung();
    // m_spaltenX gets one entry more than there are columns, the right edge: margin 250 and widths
    // 200, 300 give 250, 450, 750.
    double x = b.seite.links;
    for (const Spalte &s : b.spalten) {
        // An unknown field gives index -1, which reads as null and prints empty.
        m_felder.append(plan.daten().spalte(s.feld));
        m_spaltenX.append(x);
        x += s.breite;
    }
    m_spaltenX.append(x);
}

void Berichtsmaler::einrichten(QPainter &p, const QRectF &blatt) const
{
    const Seitenmass &s = m_plan.beschreibung().seite;
    p.translate(blatt.topLeft());
    // The page's width and height in tenths of a millimetre are scaled onto the sheet, so 2100
    // units span a portrait sheet.
    p.scale(blatt.width() / s.breite, blatt.height() / s.hoehe);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void Berichtsmaler::seiteMalen(QPainter &p, int nr) const
{
    const int oben = m_plan.beschreibung().seite.oben;
    p.setPen(Qt::black);
    for (const Bandstelle &b : m_plan.seite(nr)) {
        // Band positions in the plan are counted from the top margin.
        const int y = oben + b.y;
        // When formularband paints the band, the ordinary painting of that band is skipped.
        if (formularband(p, b, y))
            continue;
        switch (b.art) {
        case Band::Berichtskopf:
            berichtskopf(p, y);
            break;
        case Band::Seitenkopf:
            seitenkopf(p, y);
            break;
        case Band::Gruppenkopf:
            gruppenkopf(p, b);
            break;
        case Band::Detail:
            detail(p, b);
            break;
        case Band::Gruppenfuss:
            gruppenfuss(p, b);
            break;
        case Band::Berichtsfuss:
            berichtsfuss(p, y);
            break;
        case Band::Seitenfuss:
            seitenfuss(p, y, nr);
            break;
        }
    }
}

void Berichtsmaler::zeile(QPainter &p, const Schrift &s, const QRectF &box, int ausrichtung, const QString &text) const
{
    // Empty text draws nothing and leaves the painter's font unchanged.
    if (text.isEmpty())
        return;
    QString t = text;
    qreal breite = s.breite(t);
    // Text that is too wide is cut with an ellipsis, and its width is measured again so that right
    // and centre alignment stay exact.
    if (breite > box.width()) {
        t = s.masse.elidedText(text, Qt::ElideRight, box.width());
        breite = s.breite(t);
    }
    // Placed at its baseline by hand: drawing into a rectangle would lay the
    // text out a second time, and a report paints hundreds of thousands.
    qreal x = box.left();
    if (ausrichtung & Qt::AlignRight)
        x = box.right() - breite;
    else if (ausrichtung & Qt::AlignHCenter)
        x = box.left() + (box.width() - breite) / 2;
    // The baseline for a centred line: box top 100, height 50, font height 30 and ascent 24 give
    // 100 + 10 + 24 = 134.
    qreal y = box.top() + (box.height() - s.masse.height()) / 2 + s.masse.ascent();
    if (ausrichtung & Qt::AlignTop)
        y = box.top() + s.masse.ascent();
    else if (ausrichtung & Qt::AlignBottom)
        y = box.bottom() - s.masse.descent();
    p.setFont(s.font);
    p.drawText(QPointF(x, y), t);
}

void Berichtsmaler::linie(QPainter &p, double x1, double x2, double y, double staerke) const
{
    p.save();
    p.setPen(QPen(Qt::black, staerke));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.restore();
}

void Berichtsmaler::berichtskopf(QPainter &p, int y) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const double links = b.seite.links;
    const double breite = b.seite.druckbreite();
    const double titelHoehe = 80;
    QRectF titel(links, y, breite, titelHoehe);
    if (b.druckdatum) {
        const QString datum = QStringLiteral("Druckdatum: ") + m_druckdatum.toString(QStringLiteral("dd.MM.yyyy"));
        zeile(p, m_klein, QRectF(links, y, breite, 40), Qt::AlignRight | Qt::AlignTop, datum);
        // The title is narrowed by the date's width plus 5 mm, so the two never overlap.
        titel.setWidth(breite - m_klein.masse.horizontalAdvance(datum) - 50);
    }
    // The title twice, as shadow and as text.
    p.setPen(QColor(0xc8, 0xc8, 0xc8));
    zeile(p, m_titel, titel.translated(5, 5), Qt::AlignLeft | Qt::AlignVCenter, b.titel);
    p.setPen(Qt::black);
    zeile(p, m_titel, titel, Qt::AlignLeft | Qt::AlignVCenter, b.titel);
    double zy = y + titelHoehe + 10;
    if (!b.untertitel.isEmpty()) {
        // The subtitle starts 1 mm above the running position and takes 5.5 mm.
        zeile(p, m_untertitel, QRectF(links, zy - 10, breite, 55), Qt::AlignLeft | Qt::AlignVCenter, b.untertitel);
        zy += 55;
    }
    for (const QString &k : b.kopfzeilen) {
        zeile(p, m_text, QRectF(links, zy, breite, 45), Qt::AlignLeft | Qt::AlignVCenter, k);
        zy += 45;
    }
}

void Berichtsmaler::seitenkopf(QPainter &p, int y) const
{
    // A report whose groups carry the column titles has no page header.
    if (m_plan.beschreibung().hoehen.seitenkopf > 0)
        spaltentitel(p, y, m_plan.beschreibung().hoehen.seitenkopf);
}

void Berichtsmaler::spaltentitel(QPainter &p, int y, int h) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    p.setFont(m_kopf.font);
    for (int i = 0; i < b.spalten.size(); ++i) {
        const Spalte &s = b.spalten.at(i);
        const QRectF box(m_spaltenX.at(i) + Abstand / 2, y, s.breite - Abstand, h - 15);
        // The horizontal alignment follows the column, and the vertical one is the bottom, so
        // one-line labels sit on the rule.
        const int a = (flags(s.wirksam()) & Qt::AlignHorizontal_Mask) | Qt::AlignBottom;
        // A label too long for one line wraps; the band holds two lines.
        const QRectF noetig = m_kopf.masse.boundingRect(box, a | Qt::TextWordWrap, s.titel);
        // Allows half a unit for rounding; a label that does not fit even when wrapped is drawn as
        // one cut line instead.
        if (noetig.width() <= box.width() + 0.5 && noetig.height() <= box.height() + 0.5)
            p.drawText(box, a | Qt::TextWordWrap, s.titel);
        else
            zeile(p, m_kopf, box, a, s.titel);
    }
    // The rule runs from the first column's left edge to the last column's right edge.
    linie(p, m_spaltenX.first(), m_spaltenX.last(), y + h - 8, 4);
}

void Berichtsmaler::detail(QPainter &p, const Bandstelle &band) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const Berichtsdaten &d = m_plan.daten();
    const int y = b.seite.oben + band.y;
    for (int i = 0; i < b.spalten.size(); ++i) {
        const Spalte &s = b.spalten.at(i);
        // Each cell is formatted in its column's format; column -1 or a null value gives an empty
        // cell.
        const QString t = Berichtsformat::text(d.wert(band.zeile, m_felder.at(i)), s.format);
        zeile(p, m_text, QRectF(m_spaltenX.at(i) + Abstand / 2, y, s.breite - Abstand, b.hoehen.detail), flags(s.wirksam()), t);
    }
}

QString Berichtsmaler::gruppenwerte(int ebene, int zeile) const
{
    const Berichtsdaten &d = m_plan.daten();
    QStringList werte;
    for (const QString &f : m_plan.beschreibung().gruppen.at(ebene).felder)
        werte.append(d.wert(zeile, d.spalte(f)).toString());
    return werte.join(QStringLiteral(", "));
}

void Berichtsmaler::gruppenkopf(QPainter &p, const Bandstelle &band) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const int y = b.seite.oben + band.y;
    const Gruppe &g = b.gruppen.at(band.ebene);
    // kopfText with placeholders wins; otherwise "titel: values", or the values alone when there
    // is no title.
    const QString text = !g.kopfText.isEmpty() ? ersetzt(g.kopfText, band.zeile)
                         : (g.titel.isEmpty() ? QString() : g.titel + QStringLiteral(": ")) + gruppenwerte(band.ebene, band.zeile);
    zeile(p, m_fett, QRectF(m_spaltenX.first() + Abstand / 2, y, m_spaltenX.last() - m_spaltenX.first() - Abstand, b.hoehen.gruppenkopf),
          Qt::AlignLeft | Qt::AlignVCenter, text);
    if (g.spaltentitel)
        spaltentitel(p, y + b.hoehen.gruppenkopf, b.hoehen.spaltentitel);
}

QString Berichtsmaler::ersetzt(const QString &text, int zeile) const
{
    // Compiled once for all calls; a placeholder is a name of word characters in braces.
    static const QRegularExpression platzhalter(QStringLiteral("\\{(\\w+)\\}"));
    const Berichtsdaten &d = m_plan.daten();
    QString ergebnis;
    qsizetype bis = 0;
    for (const QRegularExpressionMatch &m : platzhalter.globalMatch(text)) {
        ergebnis += text.mid(bis, m.capturedStart() - bis);
        const QVariant w = d.wert(zeile, d.spalte(m.captured(1)));
        const int typ = w.metaType().id();
        // Rates and other numbers as people write them: "10", "7,5".
        if (typ == QMetaType::Double || typ == QMetaType::Float)
            ergebnis += QLocale(QLocale::German).toString(w.toDouble(), 'f', QLocale::FloatingPointShortest);
        else
            ergebnis += w.toString();
        bis = m.capturedEnd();
    }
    return ergebnis + text.mid(bis);
}

void Berichtsmaler::fusszeilen(QPainter &p, int y, const QList<Summenzeile> &zeilen, const Summen &s, int zeile) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const Berichtsdaten &d = m_plan.daten();
    const int h = b.hoehen.summenzeile;
    // One rule over every column that gets a sum in any of the lines.
    for (int i = 0; i < b.spalten.size(); ++i) {
        bool summiert = false;
        for (const Summenzeile &z : zeilen)
            for (const Summenfeld &f : z.summen)
                summiert = summiert || b.spalten.at(i).feld.compare(f.unter.isEmpty() ? f.feld : f.unter, Qt::CaseInsensitive) == 0;
        if (summiert)
            linie(p, m_spaltenX.at(i) + Abstand / 2, m_spaltenX.at(i) + b.spalten.at(i).breite - Abstand / 2, y + 4, 3);
    }
    for (const Summenzeile &z : zeilen) {
        // The text takes the columns left of the line's first sum.
        double textEnde = m_spaltenX.last();
        for (const Summenfeld &f : z.summen) {
            const QString unter = f.unter.isEmpty() ? f.feld : f.unter;
            for (int i = 0; i < b.spalten.size(); ++i)
                if (b.spalten.at(i).feld.compare(unter, Qt::CaseInsensitive) == 0) {
                    textEnde = qMin(textEnde, m_spaltenX.at(i));
                    const Spalte &sp = b.spalten.at(i);
                    const int k = m_plan.feldIndex(f.feld);
                    // A value set at run time replaces the sum; a field the plan does not sum
                    // gives zero.
                    const Betrag wert = f.wert ? *f.wert : (k >= 0 ? s.felder.at(k) : Betrag());
                    this->zeile(p, m_fett, QRectF(m_spaltenX.at(i) + Abstand / 2, y, sp.breite - Abstand, h),
                                flags(sp.wirksam()), Berichtsformat::summe(wert, f.format) + f.nachsatz);
                }
        }
        this->zeile(p, m_fett, QRectF(m_spaltenX.first() + Abstand / 2, y, textEnde - m_spaltenX.first() - Abstand, h),
                    Qt::AlignLeft | Qt::AlignVCenter, zeile < 0 || d.leer() ? z.text : ersetzt(z.text, zeile));
        y += h;
    }
}

void Berichtsmaler::summenzeile(QPainter &p, int y, int hoehe, const QString &text, const Summen &s) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const QList<int> &spalten = m_plan.summenSpalten();
    // The text takes the columns left of the first sum.
    const double textEnde = spalten.isEmpty() ? m_spaltenX.last() : m_spaltenX.at(spalten.first());
    zeile(p, m_fett, QRectF(m_spaltenX.first() + Abstand / 2, y, textEnde - m_spaltenX.first() - Abstand, hoehe),
          Qt::AlignLeft | Qt::AlignVCenter, text);
    for (int i = 0; i < spalten.size(); ++i) {
        const Spalte &sp = b.spalten.at(spalten.at(i));
        const double x = m_spaltenX.at(spalten.at(i));
        linie(p, x + Abstand / 2, x + sp.breite - Abstand / 2, y + 4, 3);
        // The sums are indexed by their position in summenSpalten, not by the column's index.
        zeile(p, m_fett, QRectF(x + Abstand / 2, y, sp.breite - Abstand, hoehe), flags(sp.wirksam()),
              Berichtsformat::summe(s.werte.at(i), sp.format));
    }
}

void Berichtsmaler::gruppenfuss(QPainter &p, const Bandstelle &band) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const Gruppe &g = b.gruppen.at(band.ebene);
    if (!g.fusszeilen.isEmpty()) {
        // The footer lines start half a millimetre into the band.
        fusszeilen(p, b.seite.oben + band.y + 5, g.fusszeilen, m_plan.summen(band.summen), band.zeile);
        return;
    }
    const QString text = QStringLiteral("Summe ") + (g.titel.isEmpty() ? QString() : g.titel + QLatin1Char(' '))
                         + gruppenwerte(band.ebene, band.zeile) + QLatin1Char(':');
    // The sum line is 1 mm lower than the band, leaving a gap before the next band.
    summenzeile(p, b.seite.oben + band.y, b.hoehen.gruppenfuss - 10, text, m_plan.summen(band.summen));
}

void Berichtsmaler::berichtsfuss(QPainter &p, int y) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    linie(p, m_spaltenX.first(), m_spaltenX.last(), y + 10, 6);
    const int zeilenhoehe = 45;
    int zy = y + 20;
    if (!b.berichtsfusszeilen.isEmpty()) {
        // -1 tells fusszeilen that there is no row to fill placeholders from.
        fusszeilen(p, zy, b.berichtsfusszeilen, m_plan.gesamt(), -1);
        // The next line starts below all footer lines, one summenzeile height each.
        zy += int(b.berichtsfusszeilen.size()) * b.hoehen.summenzeile;
    } else if (!m_plan.summenSpalten().isEmpty()) {
        summenzeile(p, zy, zeilenhoehe, b.summenText, m_plan.gesamt());
        zy += zeilenhoehe;
    }
    if (!b.anzahlText.isEmpty())
        zeile(p, m_fett, QRectF(m_spaltenX.first() + Abstand / 2, zy, b.seite.druckbreite(), zeilenhoehe),
              Qt::AlignLeft | Qt::AlignVCenter,
              b.anzahlText + QLatin1Char(' ') + QLocale(QLocale::German).toString(m_plan.gesamt().anzahl));
}

void Berichtsmaler::seitenfuss(QPainter &p, int y, int nr) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const double links = b.seite.links;
    const double breite = b.seite.druckbreite();
    const int h = b.hoehen.seitenfuss;
    linie(p, links, links + breite, y + 25, 3);
    // Page numbers are counted from 1 for the reader.
    const QString seite = QStringLiteral("Seite: %1 / %2").arg(nr + 1).arg(m_plan.seitenzahl());
    const QRectF box(links, y + 30, breite, h - 30);
    zeile(p, m_klein, box, Qt::AlignRight | Qt::AlignVCenter, seite);
    // The report title takes the left part of the footer, narrowed so that it ends 5 mm before the
    // page number.
    zeile(p, m_klein, QRectF(links, y + 30, breite - m_klein.masse.horizontalAdvance(seite) - 50, h - 30),
          Qt::AlignLeft | Qt::AlignVCenter, b.titel);
}

namespace {

// Form-like bands: the height of a label/value line, the width of the
// labels and the space above a block's heading.
constexpr double Feldzeilenhoehe = 45;
constexpr double Feldtitelbreite = 450;
constexpr double Blockabstand = 25;

} // namespace

double Berichtsmaler::feldzeilen(QPainter &p, double y, const QList<Feldzeile> &zeilen, int reihe) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const Berichtsdaten &d = m_plan.daten();
    const double links = b.seite.links;
    // The values take the printable width that is left after the label column and one gap.
    const double wertBreite = b.seite.druckbreite() - Feldtitelbreite - Abstand;
    for (const Feldzeile &f : zeilen) {
        QStringList werte;
        for (const QString &feld : f.felder) {
            const QString w = Berichtsformat::text(d.wert(reihe, d.spalte(feld)), f.format).trimmed();
            if (!w.isEmpty())
                werte.append(w);
        }
        zeile(p, m_text, QRectF(links, y, Feldtitelbreite - Abstand, Feldzeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
              f.titel);
        zeile(p, m_text, QRectF(links + Feldtitelbreite, y, wertBreite, Feldzeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
              werte.join(QLatin1Char(' ')));
        y += Feldzeilenhoehe;
    }
    return y;
}

bool Berichtsmaler::formularband(QPainter &p, const Bandstelle &band, int y) const
{
    const Berichtsbeschreibung &b = m_plan.beschreibung();
    const double links = b.seite.links;
    const double breite = b.seite.druckbreite();
    switch (band.art) {
    case Band::Berichtskopf: {
        if (b.kopfbloecke.isEmpty())
            return false;
        // The titles of cover sheets are long: they wrap onto a second line
        // rather than lose their end.
        const QRectF titel(links, y, breite, 2 * m_titel.masse.lineSpacing());
        const int a = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        p.setFont(m_titel.font);
        const QRectF belegt = p.boundingRect(titel, a, b.titel);
        p.setPen(QColor(0xc8, 0xc8, 0xc8));
        p.drawText(titel.translated(5, 5), a, b.titel);
        p.setPen(Qt::black);
        p.drawText(titel, a, b.titel);
        // The lines continue below the space the title really used, which is one or two lines.
        double zy = y + qMin(belegt.height(), titel.height()) + 10;
        for (const QString &k : b.kopfzeilen) {
            zeile(p, m_text, QRectF(links, zy, breite, Feldzeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter, k);
            zy += Feldzeilenhoehe;
        }
        for (const Feldblock &block : b.kopfbloecke) {
            zy += Blockabstand;
            if (!block.titel.isEmpty()) {
                zeile(p, m_fett, QRectF(links, zy, breite, Feldzeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter, block.titel);
                zy += Feldzeilenhoehe;
            }
            // The blocks show the values of the first row, row 0.
            zy = feldzeilen(p, zy, block.zeilen, 0);
        }
        return true;
    }
    case Band::Seitenkopf:
        // A report with columns uses the ordinary page header. Without columns the band counts as
        // painted even when there is no heading text.
        if (!b.spalten.isEmpty())
            return false;
        if (!b.seitenkopfText.isEmpty()) {
            const double h = b.hoehen.seitenkopf;
            zeile(p, m_fett, QRectF(links, y, breite, h - 15), Qt::AlignLeft | Qt::AlignBottom, b.seitenkopfText);
            linie(p, links, links + breite, y + h - 8, 4);
        }
        return true;
    case Band::Detail: {
        if (b.detailfelder.isEmpty())
            return false;
        // Each row's lines start a quarter of a block gap into the band.
        const double ende = feldzeilen(p, y + Blockabstand / 2, b.detailfelder, band.zeile);
        // A thin rule parts the blocks of two rows.
        linie(p, links, links + breite, qMin(ende + Blockabstand / 2, double(y + b.hoehen.detail - 2)), 1.5);
        return true;
    }
    case Band::Berichtsfuss: {
        if (b.unterschriften.isEmpty())
            return false;
        // The signature lines fill the bottom of the band, two line heights each: a band of 400
        // with two labels starts them at 400 - 180 = 220.
        double zy = y + b.hoehen.berichtsfuss - b.unterschriften.size() * 2 * Feldzeilenhoehe;
        if (!b.spalten.isEmpty())
            berichtsfuss(p, y);
        const double strichBreite = 900;
        for (const QString &u : b.unterschriften) {
            zeile(p, m_text, QRectF(links, zy, Feldtitelbreite - Abstand, Feldzeilenhoehe), Qt::AlignLeft | Qt::AlignBottom, u);
            p.save();
            p.setPen(QPen(Qt::black, 3, Qt::DotLine));
            p.drawLine(QPointF(links + Feldtitelbreite, zy + Feldzeilenhoehe - 8),
                       QPointF(links + Feldtitelbreite + strichBreite, zy + Feldzeilenhoehe - 8));
            p.restore();
            zy += 2 * Feldzeilenhoehe;
        }
        return true;
    }
    default:
        return false;
    }
}
