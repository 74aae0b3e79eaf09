/*
 * Builds the about window and the clickable link label it uses. Zeigen either brings forward an
 * about window already open in the inner area or creates one, wraps it in a fixed-size child
 * window that is deleted on close, centres it and focuses OK. The window puts its status text up
 * when shown and clears it when closed. Closing the inner widget, by OK or by the frame, also
 * closes the surrounding child window. Verweis opens its address when the mouse is released inside
 * the label, or on Return, Enter or Space while focused, and reports the outcome through
 * geoeffnet.
 */
#include "frmAbout.h"

#include "Desktopdienste.h"
#include "Formular.h"
#include "Logo.h"
#include "Meldungen.h"
#include "ModStart.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shown in the status bar for as long as the window is visible; closeEvent replaces it with a
// single space.
const QString StatusText = QStringLiteral("Information über das Programm");

// Every text block of the window goes through here. Plain text format keeps characters in the
// strings from being read as markup, and mouse selection lets the user copy a line such as the
// version.
QLabel *textfeld(const QString &name, const QString &text, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// A horizontal rule; the style sheet colour is the colour the frame draws the line in.
QFrame *trennlinie(QWidget *eltern)
{
    auto *linie = new QFrame(eltern);
    linie->setFrameShape(QFrame::HLine);
    linie->setStyleSheet(QStringLiteral("color: #D5DBE3;"));
    return linie;
}

} // namespace

// The label shows `text` while the tooltip shows the full address it opens, so the two may differ.
Verweis::Verweis(const QString &text, const QString &adresse, QWidget *parent)
    : QLabel(text, parent), m_adresse(adresse)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Tab focus puts the link into the keyboard order, so keyPressEvent can open it.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(adresse);
    setStyleSheet(QStringLiteral("color: #1F5FA8;"));
}

void Verweis::unterstreichen(bool an)
{
    QFont f = font();
    f.setUnderline(an);
    setFont(f);
}

void Verweis::enterEvent(QEnterEvent *ereignis)
{
    unterstreichen(true);
    QLabel::enterEvent(ereignis);
}

void Verweis::leaveEvent(QEvent *ereignis)
{
    unterstreichen(false);
    QLabel::leaveEvent(ereignis);
}

// Opens only when the button is released inside the label, so pressing and then dragging out
// cancels, as with a push button.
void Verweis::mouseReleaseEvent(QMouseEvent *ereignis)
{
    QLabel::mouseReleaseEvent(ereignis);
    if (rect().contains(ereignis->position().toPoint()))
        oeffnen();
}

void Verweis::keyPressEvent(QKeyEvent *ereignis)
{
    // Return, Enter and Space open the link; every other key keeps the label's default handling.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter || ereignis->key() == Qt::Key_Space)
        oeffnen();
    else
        QLabel::keyPressEvent(ereignis);
}

void Verweis::oeffnen()
{
    // Emits whatever the desktop service reports for opening the address, so a listener can react
    // when it could not be opened.
    emit geoeffnet(Desktop().adresseOeffnen(QUrl(m_adresse)));
}

frmAbout::frmAbout(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ModStart::Programmtitel);

    auto *bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("imgLogo"));
    bild->setPixmap(Logo::Zeichen(64, devicePixelRatioF()));
    bild->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *name = textfeld(QStringLiteral("lblProgramm"), ModStart::ProgrammtitelStandard.trimmed(), this);
    QFont gross = name->font();
    // Scales the inherited font size; for example, 9 pt becomes 13.05 pt.
    gross.setPointSizeF(gross.pointSizeF() * 1.45);
    gross.setWeight(QFont::DemiBold);
    name->setFont(gross);

    auto *beschreibung = textfeld(
        QStringLiteral("lblBeschreibung"),
        Zeilen({QStringLiteral("Mitgliederverwaltung und Beitragseinzug für Gewerkschaften und Verbände"),
                QStringLiteral("Version ") + Programmversion}),
        this);
    beschreibung->setStyleSheet(QStringLiteral("color: #4A5563;"));

    auto *kontakt = textfeld(QStringLiteral("lblKontakt"),
                             Zeilen({QStringLiteral("Talvex Software"),
                                     QStringLiteral("Entwicklung und Betreuung"),
                                     QStringLiteral("E-Mail: support@talvex.example")}),
                             this);

    auto *web = new Verweis(QStringLiteral("www.talvex.example/rollbook"), WebAdresse, this);
    web->setObjectName(QStringLiteral("lblWeb"));

    auto *quellen = textfeld(QStringLiteral("lblQuellen"),
                             Zeilen({QStringLiteral("Quelle: Deutsche Bundesbank, Bankleitzahlendatei"),
                                     QStringLiteral("© OpenStreetMap contributors (ODbL)"),
                                     QStringLiteral("Symbole: Oxygen-Team (LGPL-3.0 oder später)")}),
                             this);
    QFont klein = quellen->font();
    // The sources are set a little smaller; for example, 9 pt becomes 8.28 pt.
    klein.setPointSizeF(klein.pointSizeF() * 0.92);
    quellen->setFont(klein);
    quellen->setStyleSheet(QStringLiteral("color: #5B6573;"));

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setMinimumWidth(TwipsZuPixel(1200));
    // OK closes only this widget; closeEvent then closes the child window frame around it.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    auto *texte = new QVBoxLayout;
    texte->setSpacing(6);
    texte->addWidget(name);
    texte->addWidget(beschreibung);
    texte->addSpacing(6);
    texte->addWidget(trennlinie(this));
    texte->addSpacing(2);
    texte->addWidget(kontakt);
    texte->addWidget(web);
    texte->addSpacing(6);
    texte->addWidget(trennlinie(this));
    texte->addSpacing(2);
    texte->addWidget(quellen);
    texte->addStretch(1);

    auto *oben = new QHBoxLayout;
    oben->setSpacing(18);
    oben->addWidget(bild, 0, Qt::AlignTop);
    oben->addLayout(texte, 1);

    auto *unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(14);
    layout->addLayout(oben);
    layout->addLayout(unten);
}

frmAbout *frmAbout::Zeigen(QMdiArea &innenbereich)
{
    // Keeps at most one about window: an open one is activated and restored to normal size instead
    // of a second being opened.
    for (QMdiSubWindow *kind : innenbereich.subWindowList()) {
        if (auto *offen = qobject_cast<frmAbout *>(kind->widget())) {
            innenbereich.setActiveSubWindow(kind);
            kind->showNormal();
            return offen;
        }
    }
    auto *fenster = new frmAbout;
    QMdiSubWindow *kind = innenbereich.addSubWindow(fenster, Qt::Dialog | Qt::CustomizeWindowHint
                                                                  | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The child window and the form inside it are deleted when closed, so each Zeigen after a
    // close builds a fresh window.
    kind->setAttribute(Qt::WA_DeleteOnClose);
    kind->adjustSize();
    // Fixed at the size the layout asks for, so the window cannot be resized.
    kind->setFixedSize(kind->sizeHint());
    FormularZentrieren(fenster, &innenbereich);
    kind->show();
    // Found by object name, which the constructor sets on the OK button.
    fenster->findChild<QPushButton *>(QStringLiteral("cmdOK"))->setFocus();
    return fenster;
}

void frmAbout::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    StatusTextSetzen(StatusText);
}

void frmAbout::closeEvent(QCloseEvent *ereignis)
{
    // A single space, rather than an empty string, replaces the status text that showEvent put up.
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
    // The frame around the window goes with it.
    if (auto *kind = qobject_cast<QMdiSubWindow *>(parentWidget()))
        kind->close();
}
