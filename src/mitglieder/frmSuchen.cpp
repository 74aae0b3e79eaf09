/*
 * Builds the modal search list and handles the two ways of picking from it. Aufruf constructs the
 * dialog on the stack, fuellen clears the shared result Mitgliedersuche::Suchergebnis and loads
 * the rows from SuchlisteLesen into the Suchliste model, and exec shows the window. Typing moves
 * the current line to the row that Suchliste::ersteMitAnfang reports. A double-click writes that
 * row into Suchergebnis and accepts, so the caller reads the result only after exec has returned.
 */
#include "frmSuchen.h"

#include "Listenansicht.h"
#include "Meldungen.h"
#include "Mitgliedersuche.h"
#include "Suchliste.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

frmSuchen::frmSuchen(QWidget *eltern)
    : QDialog(eltern)
    , m_lvRecord(new QTreeView(this))
    , m_txtSearch(new QLineEdit(this))
    , m_liste(new Suchliste(this))
{
    setObjectName(QStringLiteral("frmSuchen"));
    setWindowTitle(QStringLiteral("Suchen"));
    setModal(true);
    setMinimumSize(640, 420);
    resize(720, 480);

    m_lvRecord->setObjectName(QStringLiteral("lvRecord"));
    m_lvRecord->setModel(m_liste);
    m_lvRecord->setRootIsDecorated(false);
    m_lvRecord->setItemsExpandable(false);
    // Every line has the same height, so the view never measures all of them.
    m_lvRecord->setUniformRowHeights(true);
    m_lvRecord->setAllColumnsShowFocus(true);
    m_lvRecord->setAlternatingRowColors(true);
    m_lvRecord->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvRecord->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lvRecord->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvRecord->header()->setStretchLastSection(true);
    // Pixel widths of the first five columns; the last column then fills the rest of the view
    // because of setStretchLastSection.
    const int breiten[] = {70, 160, 130, 60, 150};
    for (int i = 0; i < int(std::size(breiten)); ++i)
        m_lvRecord->setColumnWidth(i, breiten[i]);
    SortierenBeiKlick(m_lvRecord);

    m_txtSearch->setObjectName(QStringLiteral("txtSearch(0)"));
    m_txtSearch->setMaxLength(50);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lvRecord, 1);
    layout->addWidget(m_txtSearch);

    connect(m_txtSearch, &QLineEdit::textChanged, this, &frmSuchen::nummerGetippt);
    connect(m_lvRecord, &QTreeView::doubleClicked, this, &frmSuchen::zeileGewaehlt);
}

void frmSuchen::Aufruf(qint64 firmenID, const QString &personal, int vaVon, int vaBis, QWidget *eltern)
{
    // The dialog lives on the stack, and exec blocks until it closes. The window is destroyed when
    // Aufruf returns, so the double-click handler cannot write a result after that.
    frmSuchen fenster(eltern);
    fenster.fuellen(firmenID, personal, vaVon, vaBis);
    fenster.exec();
}

void frmSuchen::fuellen(qint64 firmenID, const QString &personal, int vaVon, int vaBis)
{
    Sanduhr sanduhr;
    // The list is emptied before the rows are read again, so if SuchlisteLesen throws, the list is
    // empty instead of showing an earlier search.
    m_liste->setzen({});
    // The result is cleared before the window is shown, so only zeileGewaehlt can fill it. Closing
    // with Escape or the window button leaves it empty.
    Mitgliedersuche::Suchergebnis.clear();
    m_liste->setzen(SuchlisteLesen(firmenID, personal, vaVon, vaBis));
    setWindowTitle(QStringLiteral("Suchergebnis:") + QStringLiteral(" [Amount Data-Record: ")
                   + QString::number(m_liste->rowCount()) + QStringLiteral("]"));
}

void frmSuchen::nummerGetippt(const QString &anfang)
{
    const int zeile = m_liste->ersteMitAnfang(anfang);
    // A negative row means no match. The current line then stays where it was, so a typed text
    // that matches nothing does not clear the selection.
    if (zeile < 0)
        return;
    const QModelIndex index = m_liste->index(zeile, 0);
    m_lvRecord->setCurrentIndex(index);
    m_lvRecord->scrollTo(index);
}

void frmSuchen::zeileGewaehlt(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Example: a row whose text is 1234 and whose personalName is X gives "1234;X". The caller has
    // to split the result at the first semicolon.
    Mitgliedersuche::Suchergebnis = m_liste->text(index.row()) + QStringLiteral(";")
                                    + m_liste->zeile(index.row()).personalName;
    accept();
}
