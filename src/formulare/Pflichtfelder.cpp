/*
 * Marks, checks and locks a window's input controls by their background. HintergrundSetzen paints
 * a control through its own style sheet and stores the colour in a dynamic property, which
 * Hintergrund reads back and HintergrundZuruecksetzen clears along with the style sheet.
 * PflichtfelderPruefen reads each control's text through SteuerelementText, paints the empty ones
 * and reports their count. PflichtfelderZeigen and SteuerelementeSperren use the same painting.
 */
#include "Pflichtfelder.h"

#include "Formular.h"
#include "Meldungen.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

namespace {

const char *const EigenschaftHintergrund = "rbHintergrund";

// Only these four kinds have a read-only state here; combo boxes and all other widgets count as
// writable.
bool istSchreibgeschuetzt(const QWidget *w)
{
    if (auto *le = qobject_cast<const QLineEdit *>(w))
        return le->isReadOnly();
    if (auto *sb = qobject_cast<const QAbstractSpinBox *>(w))
        return sb->isReadOnly();
    if (auto *pt = qobject_cast<const QPlainTextEdit *>(w))
        return pt->isReadOnly();
    if (auto *te = qobject_cast<const QTextEdit *>(w))
        return te->isReadOnly();
    return false;
}

QColor knopfflaeche(const QWidget *w) { return w->palette().color(QPalette::Button); }

} // namespace

void HintergrundSetzen(QWidget *steuerelement, const QColor &farbe)
{
    // A style sheet of the control itself, because the window's style sheet
    // takes the background out of the palette's hands. The selector names the
    // control's class so the colour does not spill into a drop-down's popup.
    steuerelement->setStyleSheet(QStringLiteral("%1 { background-color: %2; }")
                                     .arg(QString::fromLatin1(steuerelement->metaObject()->className()),
                                          farbe.name(QColor::HexRgb)));
    // Kept beside the style sheet so that Hintergrund can return the colour without parsing text.
    steuerelement->setProperty(EigenschaftHintergrund, farbe);
}

void HintergrundZuruecksetzen(QWidget *steuerelement)
{
    // Clears the control's whole style sheet, not just the colour.
    steuerelement->setStyleSheet(QString());
    steuerelement->setProperty(EigenschaftHintergrund, QVariant());
}

QColor Hintergrund(const QWidget *steuerelement)
{
    return steuerelement->property(EigenschaftHintergrund).value<QColor>();
}

QString SteuerelementText(const QWidget *w, bool *hatText)
{
    // Stays true for every recognised kind. A spin box's text includes its prefix and suffix, so a
    // spin box with a suffix never counts as empty.
    bool hat = true;
    QString text;
    if (auto *le = qobject_cast<const QLineEdit *>(w))
        text = le->text();
    else if (auto *cmb = qobject_cast<const QComboBox *>(w))
        text = cmb->currentText();
    else if (auto *sb = qobject_cast<const QAbstractSpinBox *>(w))
        text = sb->text();
    else if (auto *pt = qobject_cast<const QPlainTextEdit *>(w))
        text = pt->toPlainText();
    else if (auto *te = qobject_cast<const QTextEdit *>(w))
        text = te->toPlainText();
    else if (auto *lbl = qobject_cast<const QLabel *>(w))
        text = lbl->text();
    else
        hat = false;
    if (hatText)
        *hatText = hat;
    return text;
}

bool PflichtfelderPruefen(const QList<QWidget *> &steuerelemente)
{
    int anzahl = 0;
    QWidget *erstesLeeres = nullptr;

    for (QWidget *w : steuerelemente) {
        // Labels are left for the second pass; null entries and controls of unknown kind are
        // skipped.
        if (!w || qobject_cast<QLabel *>(w))
            continue;
        bool hatText = false;
        const QString text = SteuerelementText(w, &hatText);
        if (!hatText)
            continue;
        if (text.isEmpty()) {
            HintergrundSetzen(w, PflichtfeldLeerFarbe);
            if (!erstesLeeres) {
                erstesLeeres = w;
                w->setFocus(Qt::OtherFocusReason);
            }
            ++anzahl;
        } else {
            HintergrundZuruecksetzen(w);
        }
    }
    // Empty labels are painted and counted but never become the control that gets focus. For
    // example, two empty line edits and one empty label give a count of 3, and focus goes to the
    // first line edit.
    for (QWidget *w : steuerelemente) {
        auto *lbl = w ? qobject_cast<QLabel *>(w) : nullptr;
        if (!lbl)
            continue;
        if (lbl->text().isEmpty()) {
            HintergrundSetzen(lbl, PflichtfeldLeerFarbe);
            ++anzahl;
        } else {
            HintergrundZuruecksetzen(lbl);
        }
    }

    // False means every field is filled; true means something is missing and the user was told.
    if (anzahl == 0)
        return false;

    Fehlermeldung(Zeilen({QStringLiteral("Sie haben %1 Feld(er) nicht mit Daten gefüllt.").arg(anzahl),
                          QStringLiteral("Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung "
                                         "fortgeführt werden kann.")}));

    if (erstesLeeres) {
        SteuerelementZeigen(erstesLeeres);
        erstesLeeres->setFocus(Qt::OtherFocusReason);
        // The popup opens only on a visible box that has entries to choose from.
        if (auto *cmb = qobject_cast<QComboBox *>(erstesLeeres); cmb && cmb->isVisible() && cmb->count() > 0)
            cmb->showPopup();
    }
    return true;
}

void PflichtfelderZeigen(const QList<QWidget *> &steuerelemente)
{
    // Paints every given control, whatever its content.
    for (QWidget *w : steuerelemente)
        if (w)
            HintergrundSetzen(w, PflichtfeldFarbe);
}

void SteuerelementeSperren(QWidget *fenster, bool sperren, const QList<QWidget *> &steuerelemente)
{
    // Only the listed controls are touched; the window itself is not used.
    Q_UNUSED(fenster);
    for (QWidget *w : steuerelemente) {
        if (!w)
            continue;
        w->setEnabled(!sperren);
        // Locked controls, and read-only ones even when unlocked, take the button face colour.
        // Other controls lose any background, including a mandatory-field colour.
        if (sperren || istSchreibgeschuetzt(w))
            HintergrundSetzen(w, knopfflaeche(w));
        else
            HintergrundZuruecksetzen(w);
    }
}
