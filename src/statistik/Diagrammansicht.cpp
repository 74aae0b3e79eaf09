/*
 * Draws a bar chart with a single bar set, laid upright or on its side. The constructor builds the
 * chart, the series and both axes once. Each call to zeigen replaces the bars, the category labels
 * and the value range with the new distribution and keeps a copy of it for the accessor.
 */
#include "Diagrammansicht.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QValueAxis>

#include <algorithm>

Diagrammansicht::Diagrammansicht(const QString &name, bool waagerecht, QWidget *eltern)
    : QChartView(eltern), m_waagerecht(waagerecht)
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    auto *diagramm = new QChart;
    diagramm->legend()->hide();
    diagramm->setMargins(QMargins(4, 4, 4, 4));
    diagramm->setBackgroundRoundness(0);
    m_balken = new QBarSet(QStringLiteral("Mitglieder"));
    m_balken->setColor(QColor(0x3a, 0x6e, 0xa5));
    if (waagerecht)
        m_reihe = new QHorizontalBarSeries;
    else
        m_reihe = new QBarSeries;
    m_reihe->append(m_balken);
    m_reihe->setLabelsVisible(true);
    m_reihe->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    diagramm->addSeries(m_reihe);
    m_achseX = new QBarCategoryAxis;
    m_achseY = new QValueAxis;
    m_achseY->setLabelFormat(QStringLiteral("%d"));
    // The category axis sits where the bars start: at the left for horizontal bars, at the bottom
    // for upright ones.
    diagramm->addAxis(m_achseX, waagerecht ? Qt::AlignLeft : Qt::AlignBottom);
    diagramm->addAxis(m_achseY, waagerecht ? Qt::AlignBottom : Qt::AlignLeft);
    m_reihe->attachAxis(m_achseX);
    m_reihe->attachAxis(m_achseY);
    setChart(diagramm);
    setMinimumHeight(180);
}

void Diagrammansicht::zeigen(const Statistikdiagramm::Verteilung &verteilung)
{
    m_verteilung = verteilung;
    chart()->setTitle(verteilung.titel);
    // The old bars and categories are cleared first, so a shorter distribution leaves no bars
    // behind.
    m_balken->remove(0, m_balken->count());
    m_achseX->clear();
    QStringList beschriftungen;
    QList<qreal> werte;
    int groesste = 0;
    for (const Statistikdiagramm::Balken &b : verteilung.balken) {
        beschriftungen.append(b.beschriftung);
        werte.append(b.anzahl);
        groesste = std::max(groesste, b.anzahl);
    }
    m_achseX->append(beschriftungen);
    // Many upright bars (one per year) leave no room for level labels.
    m_achseX->setLabelsAngle(!m_waagerecht && beschriftungen.size() > 12 ? -90 : 0);
    m_balken->append(werte);
    // Room above the highest bar for its label; whole-number ticks.
    const int schritt = std::max(1, (groesste + groesste / 8 + 4) / 4);
    m_achseY->setRange(0, schritt * 4);
    m_achseY->setTickType(QValueAxis::TicksDynamic);
    m_achseY->setTickAnchor(0);
    m_achseY->setTickInterval(schritt);
}
