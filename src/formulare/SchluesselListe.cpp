/*
 * Backs the keyed drop-down list with its own table model. SchluesselModell keeps each entry as a
 * list of column texts; SchluesselListe uses it as the combo box model and shows it in a QTreeView
 * as the popup. Entries are split at tabs either in setData (the path taken by addItem) or in
 * eintraegeHinzufuegen. Whenever an entry brings more columns than the model had, columnsInserted
 * fires and spaltenAnwenden reapplies headings, widths and hiding. Values are read through
 * zelle(), which gives an empty string for any row or column that does not exist.
 */
#include "SchluesselListe.h"

#include "Formular.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

// The entries of a keyed list: one row of texts per entry. A plain table of
// strings instead of one item object per cell, so that a list of 20,000
// banks with five columns fills without a visible pause.
class SchluesselModell : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A flat table: only the invisible root has rows and columns, and no cell has children.
    int rowCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : int(m_zeilen.size()); }
    int columnCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : m_spalten; }

    QVariant data(const QModelIndex &index, int rolle) const override
    {
        if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
            return {};
        return zelle(index.row(), index.column());
    }

    // QComboBox::addItem() inserts an empty row and then writes the entry's
    // text into the shown column: a new row takes the whole text, split at
    // its tabs from the first column on. A row that has texts changes one cell.
    bool setData(const QModelIndex &index, const QVariant &wert, int rolle) override
    {
        if (!index.isValid() || (rolle != Qt::DisplayRole && rolle != Qt::EditRole))
            return false;
        // insertRows puts in empty rows, so an empty list marks a row that has not received its
        // text yet.
        QStringList &zeile = m_zeilen[index.row()];
        if (zeile.isEmpty()) {
            // Example: "2\tFrau" written into a fresh row gives {"2","Frau"} and widens the model
            // to at least two columns, whichever column the write was aimed at.
            zeile = wert.toString().split(QLatin1Char('\t'));
            spaltenErweitern(int(zeile.size()));
        } else {
            // Pads with empty cells, so a write to column 3 of a two-cell row lands at index 3.
            while (zeile.size() <= index.column())
                zeile.append(QString());
            zeile[index.column()] = wert.toString();
        }
        // The whole row is reported as changed, because a first write may have filled every column
        // at once.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), m_spalten - 1));
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
            return m_ueberschriften.value(abschnitt);
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    }

    bool insertRows(int zeile, int anzahl, const QModelIndex &eltern = {}) override
    {
        // The position may equal rowCount, which appends. Zero or negative counts are refused.
        if (eltern.isValid() || zeile < 0 || zeile > rowCount() || anzahl <= 0)
            return false;
        beginInsertRows({}, zeile, zeile + anzahl - 1);
        m_zeilen.insert(zeile, anzahl, QStringList());
        endInsertRows();
        return true;
    }

    bool removeRows(int zeile, int anzahl, const QModelIndex &eltern = {}) override
    {
        if (eltern.isValid() || zeile < 0 || anzahl <= 0 || zeile + anzahl > rowCount())
            return false;
        beginRemoveRows({}, zeile, zeile + anzahl - 1);
        m_zeilen.remove(zeile, anzahl);
        endRemoveRows();
        return true;
    }

    // Appends entries already split into their columns, announced as one insert.
    void zeilenAnhaengen(QList<QStringList> &&zeilen, int spalten)
    {
        if (zeilen.isEmpty())
            return;
        // Columns are widened before the rows are announced, so views already have every column
        // when the rows arrive.
        spaltenErweitern(spalten);
        const int erste = rowCount();
        beginInsertRows({}, erste, erste + int(zeilen.size()) - 1);
        m_zeilen.append(std::move(zeilen));
        endInsertRows();
    }

    void spaltenErweitern(int spalten)
    {
        // Never shrinks. Clearing entries or declaring fewer columns keeps the extra model
        // columns, and spaltenAnwenden hides them.
        if (spalten <= m_spalten)
            return;
        beginInsertColumns({}, m_spalten, spalten - 1);
        m_spalten = spalten;
        endInsertColumns();
    }

    void ueberschriftSetzen(int spalte, const QString &text)
    {
        while (m_ueberschriften.size() <= spalte)
            m_ueberschriften.append(QString());
        // An unchanged heading sends no signal, so spaltenAnwenden can call this for every column
        // each time it runs.
        if (m_ueberschriften.at(spalte) == text)
            return;
        m_ueberschriften[spalte] = text;
        emit headerDataChanged(Qt::Horizontal, spalte, spalte);
    }

    QString zelle(int zeile, int spalte) const
    {
        if (zeile < 0 || zeile >= m_zeilen.size() || spalte < 0)
            return {};
        // For a column beyond the row's cells, QStringList::value gives an empty string.
        return m_zeilen.at(zeile).value(spalte);
    }
    // No range check: the index must be a valid row, which eintrag checks before calling.
    const QStringList &zeile(int zeile) const { return m_zeilen.at(zeile); }

private:
    QList<QStringList> m_zeilen;
    QStringList m_ueberschriften;
    // Starts at one column, so an empty list still has the column the combo box shows.
    int m_spalten = 1;
};

SchluesselListe::SchluesselListe(QWidget *eltern)
    : QComboBox(eltern), m_modell(new SchluesselModell(this)), m_ansicht(new QTreeView(this))
{
    setModel(m_modell);
    m_ansicht->setRootIsDecorated(false);
    m_ansicht->setItemsExpandable(false);
    m_ansicht->setUniformRowHeights(true);
    m_ansicht->setAllColumnsShowFocus(true);
    m_ansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ansicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ansicht->header()->setStretchLastSection(false);
    m_ansicht->header()->setSectionsMovable(false);
    m_ansicht->header()->setMinimumSectionSize(1);   // the declared widths hold, narrow ones too
    setView(m_ansicht);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);

    // An entry with more columns than before brings new columns, which get
    // their heading, width or hiding.
    connect(m_modell, &QAbstractItemModel::columnsInserted, this, [this] { spaltenAnwenden(); });
    // Applies the starting layout at once: nothing is declared yet, so the one column is shown and
    // the header is hidden.
    spaltenAnwenden();
}

void SchluesselListe::spaltenSetzen(const QList<Spalte> &spalten)
{
    m_spalten = spalten;
    // If this adds columns, columnsInserted already triggers spaltenAnwenden. The explicit call
    // that follows covers the case where no column was added.
    m_modell->spaltenErweitern(int(spalten.size()));
    spaltenAnwenden();
}

void SchluesselListe::spaltenAnwenden()
{
    const int anzahl = m_modell->columnCount();
    const int deklariert = int(m_spalten.size());
    bool ueberschriften = false;
    for (int s = 0; s < anzahl; ++s) {
        const QString ueberschrift = s < deklariert ? m_spalten.at(s).ueberschrift : QString();
        m_modell->ueberschriftSetzen(s, ueberschrift);
        ueberschriften = ueberschriften || !ueberschrift.isEmpty();
        // Three cases. With nothing declared, every column is shown at its own width. A column
        // past the declared ones, or declared with width 0 or less, is hidden. Any other column is
        // shown at its declared width converted from twips. Example: with
        // {{"ID",350},{"Bezeichnung",1500}} and the entry "1\tA\tB", columns 0 and 1 are shown and
        // column 2 is hidden.
        if (deklariert == 0) {
            m_ansicht->setColumnHidden(s, false);
        } else if (s >= deklariert || m_spalten.at(s).breiteTwips <= 0) {
            m_ansicht->setColumnHidden(s, true);
        } else {
            m_ansicht->setColumnHidden(s, false);
            m_ansicht->setColumnWidth(s, TwipsZuPixel(m_spalten.at(s).breiteTwips));
        }
    }
    // The header shows when any model column has a non-empty heading, hidden columns included.
    m_ansicht->setHeaderHidden(!ueberschriften);
}

void SchluesselListe::anzeigeSpalteSetzen(int spalte)
{
    // Makes sure the shown column exists in the model, so setModelColumn never points past the
    // last column.
    m_modell->spaltenErweitern(spalte + 1);
    setModelColumn(spalte);
    spaltenAnwenden();
}

// addItem reaches the model through insertRows and then setData, where the tabbed text is split.
void SchluesselListe::eintragHinzufuegen(const QString &eintrag) { addItem(eintrag); }

void SchluesselListe::eintraegeHinzufuegen(const QStringList &eintraege)
{
    QList<QStringList> zeilen;
    zeilen.reserve(eintraege.size());
    int spalten = 1;
    for (const QString &eintrag : eintraege) {
        // The entries are split here rather than in setData, so the whole batch becomes one row
        // insert and at most one column widening.
        zeilen.append(eintrag.split(QLatin1Char('\t')));
        spalten = qMax(spalten, int(zeilen.last().size()));
    }
    m_modell->zeilenAnhaengen(std::move(zeilen), spalten);
}

// clear() removes the rows; the model's column count and the declared columns stay.
void SchluesselListe::leeren() { clear(); }

QString SchluesselListe::spaltenText(int index, int spalte) const
{
    return m_modell->zelle(index, spalte);
}

QString SchluesselListe::eintrag(int index) const
{
    if (index < 0 || index >= m_modell->rowCount())
        return {};
    return m_modell->zeile(index).join(QLatin1Char('\t'));
}

// With no choice currentIndex() is -1, which zelle turns into an empty string.
QString SchluesselListe::wert() const { return spaltenText(currentIndex(), m_wertSpalte); }

QString SchluesselListe::gewaehlteSpalte(int spalte) const { return spaltenText(currentIndex(), spalte); }

int SchluesselListe::findeWert(const QString &wert) const
{
    // Linear search; when keys repeat, the first matching row wins.
    for (int i = 0; i < m_modell->rowCount(); ++i)
        if (m_modell->zelle(i, m_wertSpalte) == wert)
            return i;
    return -1;
}

bool SchluesselListe::wertSetzen(const QString &wert)
{
    const int index = findeWert(wert);
    // A result of -1 clears the current choice.
    setCurrentIndex(index);
    return index >= 0;
}

void SchluesselListe::showPopup()
{
    // The open list is as wide as its visible columns, at least as the box.
    int breite = 0;
    for (int s = 0; s < m_modell->columnCount(); ++s) {
        if (m_ansicht->isColumnHidden(s))
            continue;
        // Without declared columns, every visible column fits its contents. With declared columns
        // only the value column is widened; the others keep their declared widths.
        if (m_spalten.isEmpty())
            m_ansicht->resizeColumnToContents(s);
        else if (s == m_wertSpalte)
            // The key must stay readable in any font: its column grows to
            // its texts (the view measures only rows near the visible ones).
            m_ansicht->setColumnWidth(s, qMax(TwipsZuPixel(m_spalten.at(s).breiteTwips),
                                              static_cast<QAbstractItemView *>(m_ansicht)->sizeHintForColumn(s)));
        breite += m_ansicht->columnWidth(s);
    }
    // Adds the frame on both sides and room for the vertical scroll bar, since the horizontal one
    // is always off.
    breite += 2 * m_ansicht->frameWidth() + m_ansicht->verticalScrollBar()->sizeHint().width();
    m_ansicht->setMinimumWidth(qMax(breite, width()));
    QComboBox::showPopup();
}
