/*
 * Times a callable in milliseconds with QElapsedTimer and takes the median of a copy of the
 * timings.
 */
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// Small timing helpers of the benchmarks.
namespace Messung {

template <typename F>
double millisekunden(F &&lauf)
{
    QElapsedTimer uhr;
    uhr.start();
    lauf();
    return double(uhr.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    // An odd count takes the middle value; an even count averages the two middle ones, e.g.
    // {4,1,3,2} sorts to {1,2,3,4} and gives (2+3)/2 = 2.5.
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

} // namespace Messung
