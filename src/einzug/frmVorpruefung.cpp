/*
 * Shows the problems found before a collection run. Vorpruefungsliste holds the Vorpruefungsfehler
 * rows as a flat, sortable table model, and frmVorpruefung lays that model out in a tree view
 * under two labels with a close button. VorpruefungBestanden runs the check on a fresh database
 * connection and opens the dialog only when problems come back. The model owns its rows and
 * reorders them itself when the table base class sorts, and the dialog owns the model through Qt
 * parenting.
 */
#include "frmVorpruefung.h"

#include "Datenbank.h"
#include "Listenansicht.h"
#include "Logbuch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

Vorpruefungsliste::Vorpruefungsliste(QList<Vorpruefungsfehler> fehler, QObject *eltern)
    : SortierbareTabelle(eltern), m_zeilen(std::move(fehler))
{
}

int Vorpruefungsliste::rowCount(const QModelIndex &eltern) const
{
    // A valid parent would mean a child level, which this flat table does not have; only the
    // invisible root has rows.
    return eltern.isValid() ? 0 : int(m_zeilen.size());
}

int Vorpruefungsliste::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : SpaltenAnzahl;
}

QVariant Vorpruefungsliste::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    // Member numbers are right-aligned like figures. Display and tooltip share the text used for
    // sorting, so a long problem text can be read in full by hovering over it.
    if (rolle == Qt::TextAlignmentRole && index.column() == Mitglied)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (rolle != Qt::DisplayRole && rolle != Qt::ToolTipRole)
        return {};
    return sortierText(index.row(), index.column());
}

QVariant Vorpruefungsliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    switch (abschnitt) {
    case Mitglied: return QStringLiteral("Mitglieds-Nr");
    case Name: return QStringLiteral("Name");
    case Feld: return QStringLiteral("Feld");
    case Problem: return QStringLiteral("Problem");
    default: return {};
    }
}

// The column is ignored because istZahlenspalte names only the member column as numeric.
double Vorpruefungsliste::sortierZahl(int zeile, int) const
{
    return double(m_zeilen.at(zeile).mitgliederId);
}

QString Vorpruefungsliste::sortierText(int zeile, int spalte) const
{
    const Vorpruefungsfehler &f = m_zeilen.at(zeile);
    switch (spalte) {
    case Mitglied: return QString::number(f.mitgliederId);
    case Name: return f.name;
    case Feld: return f.feld;
    case Problem: return f.text;
    default: return {};
    }
}

// For each new position, reihe gives the old row index; for example [2, 0, 1] moves old row 2 to
// the top. Every entry must be a valid old index.
void Vorpruefungsliste::umordnen(const QList<int> &reihe)
{
    QList<Vorpruefungsfehler> neu;
    neu.reserve(reihe.size());
    for (int i : reihe)
        neu.append(m_zeilen.at(i));
    m_zeilen = std::move(neu);
}

frmVorpruefung::frmVorpruefung(const QList<Vorpruefungsfehler> &fehler, QWidget *eltern)
    : QDialog(eltern), m_liste(new Vorpruefungsliste(fehler, this)),
      m_lblUeberschrift(new QLabel(QStringLiteral("Folgende markierte Mitglieder können so nicht eingezogen werden:"),
                                   this)),
      m_lblHinweis(new QLabel(QStringLiteral("Bitte die Angaben korrigieren oder die Markierung entfernen; "
                                             "erst dann wird die Datei erstellt."),
                              this)),
      m_lstProbleme(new QTreeView(this)), m_cmdSchliessen(new QPushButton(QStringLiteral("Schließen"), this))
{
    setObjectName(QStringLiteral("frmVorpruefung"));
    setWindowTitle(QStringLiteral("Vorprüfung des Einzugs"));
    setModal(true);
    resize(760, 380);

    m_lblUeberschrift->setObjectName(QStringLiteral("lblUeberschrift"));
    QFont fett = m_lblUeberschrift->font();
    fett.setBold(true);
    m_lblUeberschrift->setFont(fett);
    m_lblHinweis->setObjectName(QStringLiteral("lblHinweis"));

    m_lstProbleme->setObjectName(QStringLiteral("lstProbleme"));
    m_lstProbleme->setRootIsDecorated(false);
    m_lstProbleme->setUniformRowHeights(true);
    m_lstProbleme->setAlternatingRowColors(true);
    m_lstProbleme->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstProbleme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstProbleme->setModel(m_liste);
    m_lstProbleme->header()->setStretchLastSection(true);
    // Sizes the three columns before Problem to their contents; Problem, the last section,
    // stretches over the rest.
    for (int s = 0; s < Vorpruefungsliste::Problem; ++s)
        m_lstProbleme->resizeColumnToContents(s);
    SortierenBeiKlick(m_lstProbleme);

    m_cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    // As the default button, it lets Enter close the dialog.
    m_cmdSchliessen->setDefault(true);
    connect(m_cmdSchliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(m_cmdSchliessen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblUeberschrift);
    layout->addWidget(m_lblHinweis);
    layout->addWidget(m_lstProbleme, 1);
    layout->addLayout(knopfZeile);
}

bool VorpruefungBestanden(const QList<Kandidat> &markiert, const Einzugsart &art, QWidget *eltern)
{
    QList<Vorpruefungsfehler> fehler;
    // The lambda answers true once the check has run; when the check fails instead, geprueft comes
    // back false and the caller gets no.
    const bool geprueft = Protokolliert(false, QStringLiteral("Fehler bei der Vorprüfung des Einzugs"),
                                        QStringLiteral("VorpruefungBestanden"), [&] {
                                            Datenbank db = DatenbankOeffnen();
                                            fehler = Vorpruefung::Pruefen(db, markiert, art);
                                            return true;
                                        });
    if (!geprueft)
        return false;
    if (fehler.isEmpty())
        return true;
    // exec blocks until the user closes the dialog. The answer stays no even though the user only
    // acknowledged the list.
    frmVorpruefung fenster(fehler, eltern);
    fenster.exec();
    return false;
}
