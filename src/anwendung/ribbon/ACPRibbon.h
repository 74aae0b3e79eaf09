#pragma once

#include "RibbonBildliste.h"
#include "RibbonThema.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QWidget>

// An error that LoadBackground passes on to its caller.
struct RibbonFehler
{
    QString quelle;   // program name + ".cLoadResPicture" or ".cAniCursor"
    QString text;
};

// The command ribbon of the main window: a row of tabs, the groups
// ("categories") of the current tab and their large buttons with icon and
// caption. The control knows nothing about commands: its owner fills it with
// tabs, groups and buttons, each carrying a text id, and reacts to the
// signals raised with those ids. It is drawn entirely from the theme pictures
// (RibbonBildsatz), captions and colours.
class ACPRibbon : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qint16 Theme READ Theme WRITE setTheme NOTIFY ThemeChanged)
    Q_PROPERTY(bool ButtonCenter READ ButtonCenter WRITE setButtonCenter)
    Q_PROPERTY(QColor BackColor READ BackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor)

public:
    explicit ACPRibbon(QWidget *parent = nullptr);

    // Appends a tab. A line break in the caption becomes one blank. The first
    // tab added becomes the current tab. Returns 0.
    int AddTab(const QString &zID, const QString &zCaption);
    // Appends a group to the tab with id `zTab`; `zDlgButton` shows the
    // launcher at the group's lower right corner. A line break in the caption
    // becomes one blank. Returns 0.
    int AddCat(const QString &zID, const QString &zTab, const QString &zCaption, bool zDlgButton);
    // Appends a button to the group with id `zSubCat`. A line break in the
    // caption splits it over two lines. `zPicture` is the 1-based number of
    // the icon in the image list, 0 for none; `zMore` shows the drop-down
    // marker under the caption. Without `zToolTip` the caption serves as the
    // tooltip; line breaks in either become blanks. Returns 0.
    int AddButton(const QString &zID, const QString &zSubCat, const QString &zCaption, qint16 zPicture,
                  bool zMore, const QString &zToolTip);

    // Lays out the bar: the tabs, then the groups and buttons of the current tab.
    void Refresh();
    // Sets the control's height from the bar picture (its height less 26 px).
    void Resize();

    // Colour theme 0 to 3; writing any other value stores 0. Writing selects the
    // theme's pictures and colours, which show at the next layout.
    qint16 Theme() const { return qint16(m_thema.nummer); }
    void setTheme(int wert);
    // Icons and captions centred on the buttons (default: at their left edge).
    bool ButtonCenter() const { return m_knopfMitte; }
    void setButtonCenter(bool wert);
    // The image list the button icons are taken from.
    void setImageList(const RibbonBildliste &liste);
    QColor BackColor() const { return m_thema.backColor; }
    QColor ForeColor() const { return m_thema.foreColor; }
    // The theme's background picture (none for theme 3). It passes through a
    // temporary file "LRP…" in the temporary folder, which is deleted again.
    // On failure the result is null and `fehler`, when given, says why.
    QPixmap LoadBackground(RibbonFehler *fehler = nullptr) const;

    // Empties the control for a rebuild of the commands; theme, image list
    // and ButtonCenter stay.
    void Leeren();

    // What the control shows, for its owner and for tests.
    const RibbonThema &thema() const { return m_thema; }
    QString aktuellerTab() const { return m_aktuellerTab; }
    QString tabBeschriftung(const QString &id) const;
    QString gruppenBeschriftung(const QString &id) const;
    QStringList knopfZeilen(const QString &id) const;   // caption lines as shown
    QString knopfTooltip(const QString &id) const;
    // Hit areas in widget coordinates as laid out; empty when not shown.
    QRect tabBereich(const QString &id) const;
    QRect gruppenBereich(const QString &id) const;
    QRect knopfBereich(const QString &id) const;
    QRect starterBereich(const QString &id) const;      // a group's launcher
    // Pointer feedback: the id of the tab, group or button under the pointer
    // and of the button held down; empty when there is none.
    QString tabUnterZeiger() const;
    QString gruppeUnterZeiger() const;
    QString knopfUnterZeiger() const;
    QString gedrueckterKnopf() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user clicked a tab; the control has already switched to it.
    void TabClick(const QString &id, const QString &caption);
    // The user clicked a group's launcher.
    void CatClick(const QString &id, const QString &caption);
    // The user clicked a button; `caption` as it was added.
    void ButtonClick(const QString &id, const QString &caption);
    // Theme was written.
    void ThemeChanged(int theme);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    struct Tab { QString id, beschriftung; };
    struct Gruppe { QString id, tab, beschriftung; bool starter = false; };
    struct Knopf
    {
        QString id, gruppe, beschriftung, tooltip;
        QStringList zeilen;
        int bild = 0;
        bool mehr = false;
    };
    struct TabLage { int index = -1; QRect bereich, links, mitte, rechts, text; };
    struct GruppenLage { int index = -1; QRect bereich, text, starter; };
    struct KnopfLage { int index = -1; int gruppe = -1; QRect bereich, symbol, text, pfeil; };

    // What lies at a point: at most one of these is set (a button also names
    // its group).
    struct Treffer { int tab = -1; int gruppe = -1; int knopf = -1; int starter = -1; };

    // The theme picture `nummer` (RibbonBildsatz), drawn on its first use for
    // the theme and the screen's pixel density in force; null when the set
    // doesn't hold it.
    QPixmap bild(int nummer) const;
    void tabsAnordnen();
    void gruppenAnordnen();
    Treffer trefferBei(const QPoint &punkt) const;
    void zeigerSetzen(const Treffer &t);
    void tabWaehlen(int index);
    void dreiteiligZeichnen(QPainter &p, const QRect &r, int links, int mitte, int rechts) const;

    QList<Tab> m_tabs;
    QList<Gruppe> m_gruppen;
    QList<Knopf> m_knoepfe;
    QString m_aktuellerTab;

    RibbonThema m_thema;
    bool m_knopfMitte = false;
    RibbonBildliste m_bildliste;
    mutable QHash<int, QPixmap> m_bilder;   // the pictures drawn so far
    mutable qreal m_bilderDpr = 1.0;

    QList<TabLage> m_tabLagen;
    QList<GruppenLage> m_gruppenLagen;
    QList<KnopfLage> m_knopfLagen;

    Treffer m_zeiger;          // under the pointer
    int m_gedrueckt = -1;      // button held down
    int m_tabGedrueckt = -1;   // tab held down
    int m_starterGedrueckt = -1;
};
