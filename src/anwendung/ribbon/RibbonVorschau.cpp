// Renders the main window's ribbon in each of the four themes to
// <ordner>/ribbon_theme0.png ... ribbon_theme3.png (default folder /tmp),
// one row per tab, with the pointer over a tab, a group and a button and a
// button held down, and a last row with a group launcher and drop-down
// markers, which the main menu doesn't use, so the look can be checked
// without a screen.
#include "ACPRibbon.h"
#include "RibbonBelegung.h"
#include "RibbonBildliste.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

namespace {

// Sends a synthetic left-button mouse event synchronously, so the ribbon has repainted its state
// before the next grab.
void Maus(QWidget *w, QEvent::Type art, const QPoint &punkt)
{
    // A move reports no changed button. A press or release reports the left button.
    const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The held-buttons state is set only for a press, so after a release no button counts as held.
    const Qt::MouseButtons knoepfe = art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(art, punkt, w->mapToGlobal(punkt), knopf, knoepfe, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A press followed by a release at the same point, as needed to select a tab.
void Klicken(QWidget *w, const QPoint &punkt)
{
    Maus(w, QEvent::MouseButtonPress, punkt);
    Maus(w, QEvent::MouseButtonRelease, punkt);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument is the output folder. With none, the platform's temporary folder is used.
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    // "--links" anywhere among the arguments turns button centring off.
    const bool mitte = !app.arguments().contains(QStringLiteral("--links"));

    for (int thema = 0; thema <= 3; ++thema) {
        // A new ribbon is built for each theme, so no pointer or selection state carries over from
        // the previous image.
        ACPRibbon ribbon;
        ribbon.setTheme(thema);
        ribbon.setButtonCenter(mitte);
        ribbon.setImageList(RibbonBildliste::standardSymbole());
        RibbonBelegung::Belegen(ribbon);
        ribbon.Resize();
        ribbon.Refresh();
        // The width is fixed at 1280 after layout, and the laid-out height is kept.
        ribbon.resize(1280, ribbon.height());

        const int abstand = 8;
        const auto &tabs = RibbonBelegung::Tabs();
        // The image has one row per tab plus one for the pattern ribbon, each a ribbon height plus
        // the gap, plus the top gap.
        QImage bild(ribbon.width() + 2 * abstand, int(tabs.size() + 1) * (ribbon.height() + abstand) + abstand,
                    QImage::Format_ARGB32);
        bild.fill(ribbon.BackColor());
        QPainter p(&bild);
        int y = abstand;
        for (const auto &tab : tabs) {
            // Selects the tab, so each row shows a different tab's content.
            Klicken(&ribbon, ribbon.tabBereich(tab.id).center());
            // Each named tab shows another pointer state: hover over a tab, over a button, a
            // button held down, or near a group's lower left corner. All other tabs move the
            // pointer to the ribbon's bottom-right corner.
            if (tab.id == QLatin1String("tab_Datei"))
                Maus(&ribbon, QEvent::MouseMove, ribbon.tabBereich(QStringLiteral("tab_Finanzen")).center());
            else if (tab.id == QLatin1String("tab_Stammdaten"))
                Maus(&ribbon, QEvent::MouseMove, ribbon.knopfBereich(QStringLiteral("Banken")).center());
            else if (tab.id == QLatin1String("tab_Mandant"))
                Maus(&ribbon, QEvent::MouseButtonPress, ribbon.knopfBereich(QStringLiteral("PersonalNeu")).center());
            else if (tab.id == QLatin1String("tab_Finanzen"))
                Maus(&ribbon, QEvent::MouseMove, ribbon.gruppenBereich(QStringLiteral("5")).bottomLeft() + QPoint(2, -4));
            else
                Maus(&ribbon, QEvent::MouseMove, QPoint(ribbon.width() - 4, ribbon.height() - 4));
            p.drawPixmap(abstand, y, ribbon.grab());
            // Releases the button pressed for tab_Mandant so the held state does not appear in the
            // next row.
            Maus(&ribbon, QEvent::MouseButtonRelease, QPoint(ribbon.width() - 4, ribbon.height() - 4));
            y += ribbon.height() + abstand;
        }

        // Launcher and drop-down markers, the pointer on the launcher.
        ACPRibbon muster;
        // The pattern ribbon gets the same theme and centring as the main ribbon, so both rows
        // match.
        muster.setTheme(thema);
        muster.setButtonCenter(mitte);
        muster.setImageList(RibbonBildliste::standardSymbole());
        muster.AddTab(QStringLiteral("m"), QStringLiteral("Muster"));
        muster.AddCat(QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("Mit Starter"), true);
        // This caption contains a CR LF inside it.
        muster.AddButton(QStringLiteral("a"), QStringLiteral("s"), QStringLiteral("Zwei\r\nZeilen"), 22, false, {});
        muster.AddButton(QStringLiteral("b"), QStringLiteral("s"), QStringLiteral("Auswahl"), 25, true, {});
        muster.AddCat(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("Ohne Starter"), false);
        muster.AddButton(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("Mehr"), 50, true, {});
        muster.AddButton(QStringLiteral("d"), QStringLiteral("t"), QStringLiteral("Ohne Bild"), 0, true, {});
        muster.Resize();
        muster.Refresh();
        muster.resize(ribbon.width(), muster.height());
        // The full pattern row is drawn with the pointer over button c.
        Maus(&muster, QEvent::MouseMove, muster.knopfBereich(QStringLiteral("c")).center());
        p.drawPixmap(abstand, y, muster.grab());
        // The pointer is then moved to the launcher of group s. Only that group's area is grabbed
        // and drawn 500 pixels to the right, at the group's own height in the row.
        Maus(&muster, QEvent::MouseMove, muster.starterBereich(QStringLiteral("s")).center());
        const QRect starter = muster.gruppenBereich(QStringLiteral("s"));
        p.drawPixmap(abstand + 500, y + starter.top(), muster.grab(starter));
        p.end();
        const QString datei = QDir(ordner).filePath(QStringLiteral("ribbon_theme%1.png").arg(thema));
        // If saving fails, the program stops with exit code 1, and later themes are not written.
        if (!bild.save(datei)) {
            QTextStream(stderr) << "Konnte " << datei << " nicht schreiben\n";
            return 1;
        }
        // Each written path is printed to standard output, one per line.
        QTextStream(stdout) << datei << '\n';
    }
    return 0;
}
