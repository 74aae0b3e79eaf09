#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The theme pictures of the ribbon. Each of the picture sets "BLACK", "BLUE"
// and "SILVER" holds the pictures the control draws, numbered as follows:
//
//   101        bar background behind the tabs (stretched across the bar)
//   102, 103   left and right end of the bar
//   118..120   group launcher: normal, pointer over, pressed
//   121..123   group frame left, centre, right
//   124..126   group frame left, centre, right, pointer over
//   127..129   tab left, centre, right (selected tab)
//   130..132   tab left, centre, right, pointer over
//   133, 134   drop-down marker: normal, pointer over
//   135..137   button left, centre, right, pressed
//   138..140   button left, centre, right, pointer over
//   141        background picture of the theme
//
// The pictures are drawn here with gradients rather than loaded from files.
// Left and right parts keep their width, centre parts are stretched.
namespace RibbonBildsatz {

// Natural sizes in pixels, used by the layout.
inline constexpr int BalkenHoehe = 142;     // 101; the control is 26 px lower
inline constexpr int TabHoehe = 22;         // 127..132
inline constexpr int TabRand = 10;          // width of tab left/right parts
inline constexpr int RahmenHoehe = 88;      // 121..126
inline constexpr int RahmenBand = 21;       // caption band at the frame's foot
inline constexpr int KnopfHoehe = 62;       // 135..140

// The picture `nummer` of set `satz`; a null image for a number the set
// doesn't hold or an unknown set. `pixelVerhaeltnis` draws it for screens
// with more than one device pixel per logical pixel.
QImage Bild(const QString &satz, int nummer, qreal pixelVerhaeltnis = 1.0);

// The picture as stored bytes (PNG), empty when the set doesn't hold it.
QByteArray Ressource(const QString &satz, int nummer);

} // namespace RibbonBildsatz
