/*
 * Shared helpers for the member lists: a read-only tree view with row selection over a
 * Mitgliederliste, column sizing, opening the member on a chosen line, and a read-only number
 * field for totals.
 */
#include "Mitgliederansicht.h"

#include "Formular.h"
#include "Listenansicht.h"
#include "Mitgliederliste.h"
#include "frmMitglieder.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

QTreeView *Mitgliederansicht(const QString &name, Mitgliederliste *liste, QWidget *eltern)
{
    QTreeView *ansicht = Modellansicht(name, liste, eltern);
    ansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return ansicht;
}

void SpaltenAnpassen(QTreeView *ansicht)
{
    // Sized by the heading and the first lines only: measuring every line of
    // a long list would cost more than filling it.
    ansicht->header()->setResizeContentsPrecision(200);
    // Only these columns are fitted to their contents.
    for (int s : {int(Mitgliederliste::MitgliederNr), int(Mitgliederliste::Erfassungsdatum),
                  int(Mitgliederliste::Datum), int(Mitgliederliste::Einzugszeitraum), int(Mitgliederliste::Anrede),
                  int(Mitgliederliste::PLZ), int(Mitgliederliste::Betrag_)})
        ansicht->resizeColumnToContents(s);
}

void MitgliedOeffnen(const Mitgliederliste &liste, const QModelIndex &zeile, int firmenId,
                     const QString &personalName, QMdiArea *hauptbereich)
{
    // Invalid or out-of-range indexes are ignored, so nothing opens for them. Otherwise the
    // member's id on that line goes to frmMitglieder in the "Anzeigen" mode, together with the
    // organisation and the staff name.
    if (!zeile.isValid() || zeile.row() >= liste.rowCount())
        return;
    frmMitglieder::Aufruf(QStringLiteral("Anzeigen"), liste.zeile(zeile.row()).mitgliederId, firmenId, personalName,
                          hauptbereich);
}

QLineEdit *Anzahlfeld(int index, QWidget *eltern)
{
    // The field starts at 0, cannot be edited or focused, and gets its name from Steuerelementname
    // using txtGesamt and the index.
    auto *box = new QLineEdit(QStringLiteral("0"), eltern);
    box->setObjectName(Steuerelementname(QStringLiteral("txtGesamt"), index));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(TwipsZuPixel(1500));
    return box;
}
