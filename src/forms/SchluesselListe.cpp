/*
 * A combo box whose drop-down is a multi-column tree view over a one-column-at-start item model.
 * Entries arrive as tab-separated text; the rowsInserted handler splits each into columns and
 * widens the model as needed. spaltenSetzen declares headings and twip widths, and spaltenAnwenden
 * turns them into visible, hidden and sized columns. It runs again whenever the column count or
 * the declarations change. The closed box shows the column chosen by anzeigeSpalteSetzen, while
 * wert, findeWert and wertSetzen work on m_wertSpalte, so the text shown and the value used can
 * differ.
 */
#include "SchluesselListe.h"

#include "Formular.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

// The model starts with no rows and one column; model and tree view are both children of the box
// and are destroyed with it.
SchluesselListe::SchluesselListe(QWidget *eltern)
    : QComboBox(eltern), m_modell(new QStandardItemModel(0, 1, this)), m_ansicht(new QTreeView(this))
{
    setModel(m_modell);
    m_ansicht->setRootIsDecorated(false);
    m_ansicht->setItemsExpandable(false);
    m_ansicht->setUniformRowHeights(true);
    m_ansicht->setAllColumnsShowFocus(true);
    // Whole rows are selected, so clicking any column of a row picks that entry.
    m_ansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ansicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ansicht->header()->setStretchLastSection(false);
    m_ansicht->header()->setSectionsMovable(false);
    m_ansicht->header()->setMinimumSectionSize(1);   // the declared widths hold, narrow ones too
    setView(m_ansicht);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);

    // QComboBox puts a new entry's whole text into the first column; split it
    // at its tabs into the columns.
    connect(m_modell, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int erste, int letzte) { zeilenAufteilen(erste, letzte); });
    // With nothing declared yet, this hides the header, because no column has a heading.
    spaltenAnwenden();
}

// Example: an added entry "4711\tMüller\tBerlin" becomes "4711" in column 0 plus two new items,
// and the model grows from one to three columns. Entries without a tab stay whole in column 0.
void SchluesselListe::zeilenAufteilen(int erste, int letzte)
{
    bool mehrSpalten = false;
    for (int zeile = erste; zeile <= letzte; ++zeile) {
        QStandardItem *erstes = m_modell->item(zeile, 0);
        if (!erstes)
            continue;
        const QString ganz = erstes->text();
        if (!ganz.contains(QLatin1Char('\t')))
            continue;
        const QStringList teile = ganz.split(QLatin1Char('\t'));
        // The column count only ever grows here. An entry with fewer parts than an earlier one
        // leaves the later columns of its row without items.
        if (teile.size() > m_modell->columnCount()) {
            m_modell->setColumnCount(int(teile.size()));
            mehrSpalten = true;
        }
        erstes->setText(teile.first());
        for (int s = 1; s < teile.size(); ++s)
            m_modell->setItem(zeile, s, new QStandardItem(teile.at(s)));
    }
    // New columns need their heading, visibility and width applied; otherwise they would show with
    // default settings.
    if (mehrSpalten)
        spaltenAnwenden();
}

// The model is widened so that every declared column exists even before any entry fills it.
void SchluesselListe::spaltenSetzen(const QList<Spalte> &spalten)
{
    m_spalten = spalten;
    if (m_modell->columnCount() < spalten.size())
        m_modell->setColumnCount(int(spalten.size()));
    spaltenAnwenden();
}

// Rule: with no declarations every column shows at its current width. With declarations, a column
// beyond the list or with a width of zero or less is hidden. For example, widths {800, 0} on three
// columns show column 0 and hide columns 1 and 2.
void SchluesselListe::spaltenAnwenden()
{
    const int anzahl = m_modell->columnCount();
    const int deklariert = int(m_spalten.size());
    bool ueberschriften = false;
    for (int s = 0; s < anzahl; ++s) {
        const QString ueberschrift = s < deklariert ? m_spalten.at(s).ueberschrift : QString();
        m_modell->setHorizontalHeaderItem(s, new QStandardItem(ueberschrift));
        ueberschriften = ueberschriften || !ueberschrift.isEmpty();
        if (deklariert == 0) {
            m_ansicht->setColumnHidden(s, false);
        } else if (s >= deklariert || m_spalten.at(s).breiteTwips <= 0) {
            m_ansicht->setColumnHidden(s, true);
        } else {
            m_ansicht->setColumnHidden(s, false);
            m_ansicht->setColumnWidth(s, TwipsZuPixel(m_spalten.at(s).breiteTwips));
        }
    }
    // The header appears only when at least one column has a non-empty heading.
    m_ansicht->setHeaderHidden(!ueberschriften);
}

// setModelColumn needs the column to exist, so the model is first widened to spalte + 1 columns.
void SchluesselListe::anzeigeSpalteSetzen(int spalte)
{
    if (m_modell->columnCount() <= spalte)
        m_modell->setColumnCount(spalte + 1);
    setModelColumn(spalte);
    spaltenAnwenden();
}

void SchluesselListe::eintragHinzufuegen(const QString &eintrag) { addItem(eintrag); }

void SchluesselListe::eintraegeHinzufuegen(const QStringList &eintraege) { addItems(eintraege); }

void SchluesselListe::leeren() { clear(); }

// currentIndex() is -1 when nothing is chosen, so wert() and gewaehlteSpalte() then return an
// empty string instead of reading a row.
QString SchluesselListe::spaltenText(int index, int spalte) const
{
    if (index < 0 || index >= m_modell->rowCount() || spalte < 0)
        return {};
    const QStandardItem *item = m_modell->item(index, spalte);
    return item ? item->text() : QString();
}

// This rebuilds the tab-joined text up to the last column that holds an item. Example: items "a"
// and "b" in columns 0 and 1 of three give "a\tb". An item-less gap in between yields an empty
// part.
QString SchluesselListe::eintrag(int index) const
{
    if (index < 0 || index >= m_modell->rowCount())
        return {};
    int letzte = m_modell->columnCount() - 1;
    while (letzte > 0 && !m_modell->item(index, letzte))
        --letzte;
    QStringList teile;
    for (int s = 0; s <= letzte; ++s)
        teile << spaltenText(index, s);
    return teile.join(QLatin1Char('\t'));
}

QString SchluesselListe::wert() const { return spaltenText(currentIndex(), m_wertSpalte); }

QString SchluesselListe::gewaehlteSpalte(int spalte) const { return spaltenText(currentIndex(), spalte); }

// Rows are searched from the top, so with duplicate values the first row wins.
int SchluesselListe::findeWert(const QString &wert) const
{
    for (int i = 0; i < m_modell->rowCount(); ++i)
        if (spaltenText(i, m_wertSpalte) == wert)
            return i;
    return -1;
}

// When the value is not found the index is -1, which clears the selection, and the answer is
// false.
bool SchluesselListe::wertSetzen(const QString &wert)
{
    const int index = findeWert(wert);
    setCurrentIndex(index);
    return index >= 0;
}

// With declared columns the declared widths are used as set; only without declarations is each
// visible column first sized to its contents.
void SchluesselListe::showPopup()
{
    // The open list is as wide as its visible columns, at least as the box.
    int breite = 0;
    for (int s = 0; s < m_modell->columnCount(); ++s) {
        if (m_ansicht->isColumnHidden(s))
            continue;
        if (m_spalten.isEmpty())
            m_ansicht->resizeColumnToContents(s);
        breite += m_ansicht->columnWidth(s);
    }
    // Room is added for the frame on both sides and for a vertical scroll bar, so the columns are
    // not cut off when the list scrolls.
    breite += 2 * m_ansicht->frameWidth() + m_ansicht->verticalScrollBar()->sizeHint().width();
    m_ansicht->setMinimumWidth(qMax(breite, width()));
    QComboBox::showPopup();
}
