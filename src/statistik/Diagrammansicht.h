#pragma once

#include "Statistikdiagramm.h"

#include <QChartView>

class QBarCategoryAxis;
class QAbstractBarSeries;
class QBarSet;
class QValueAxis;

// A bar chart of one distribution of the statistics; shown again with each
// new distribution, the value axis in whole members.
class Diagrammansicht : public QChartView
{
    Q_OBJECT

public:
    // Upright bars with their labels below; `waagerecht` lays them on their
    // side with the labels at the left, for labels longer than a bar is wide.
    Diagrammansicht(const QString &name, bool waagerecht, QWidget *eltern = nullptr);

    void zeigen(const Statistikdiagramm::Verteilung &verteilung);
    // The distribution shown (for tests and the status text).
    const Statistikdiagramm::Verteilung &verteilung() const { return m_verteilung; }

private:
    QAbstractBarSeries *m_reihe;
    bool m_waagerecht;
    QBarSet *m_balken;
    QBarCategoryAxis *m_achseX;
    QValueAxis *m_achseY;
    Statistikdiagramm::Verteilung m_verteilung;
};
