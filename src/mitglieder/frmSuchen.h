#pragma once

#include <QDialog>

class QLineEdit;
class QTreeView;
class Suchliste;

// "Suchen": the search list of the member window. Lists the members the
// member window could page through, sortable by a click on a column
// heading; typing in txtSearch(0) selects the first line whose member number
// begins with the text; a double-click on a line sets
// Mitgliedersuche::Suchergebnis to "<member number>;<staff name>" and closes
// the window. Closed any other way, the result stays empty.
//
// Controls: lvRecord (the list), txtSearch(0) (at most 50 characters).
class frmSuchen : public QDialog
{
    Q_OBJECT

public:
    // Fills the list with the members of the organisation `firmenID` and the
    // staff value `personal` (a PersonalID, or "*" for all staff) whose
    // Verarbeitungsstatus lies between vaVon and vaBis, and shows it modally;
    // returns when the window has closed.
    static void Aufruf(qint64 firmenID, const QString &personal, int vaVon, int vaBis,
                       QWidget *eltern = nullptr);

    explicit frmSuchen(QWidget *eltern = nullptr);

    // Steps of Aufruf before the window is shown: empties the result, reads
    // the members into the list and sets the caption with their count.
    void fuellen(qint64 firmenID, const QString &personal, int vaVon, int vaBis);

private:
    void nummerGetippt(const QString &anfang);
    void zeileGewaehlt(const QModelIndex &index);

    QTreeView *m_lvRecord;
    QLineEdit *m_txtSearch;
    Suchliste *m_liste;
};
