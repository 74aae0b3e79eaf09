/*
 * Implements the modal "DTA Dateierstellung" dialog that gathers a DTAUS file's options. The
 * constructor builds and names the controls, lays them out in a form, and connects the
 * processing-kind box, the file-date box and the create button. It then loads today's date, the
 * derived order date and the processing kinds. GetDTAInfos wraps the whole exchange:
 * absenderSetzen fills and locks the sender fields, exec waits, and the confirmed options come
 * back only when DtaDateiErstellen accepted. m_meldet keeps a message the date check shows from
 * starting the check again.
 */
#include "frmDTAErstellung.h"

#include "DatumBox.h"
#include "DtaOptionen.h"
#include "Formular.h"
#include "Meldungen.h"
#include "Pflichtfelder.h"
#include "SystemDienste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmDTAErstellung::frmDTAErstellung(QWidget *eltern, const QDate &heute)
    : QDialog(eltern), m_heute(heute), m_cboLfw(new QComboBox(this)), m_txtErstellung(new DatumBox(this)),
      m_txtAuftragsdatum(new DatumBox(this)), m_cboDTAType(new QComboBox(this)),
      m_chkTemp(new QCheckBox(QStringLiteral("Temporär erzeugen"), this)), m_lblTxt(new QLabel(this)),
      m_cmdCreateDTA(new QPushButton(QStringLiteral("DTA Datei erstellen"), this))
{
    setObjectName(QStringLiteral("frmDTAErstellung"));
    setWindowTitle(QStringLiteral("DTA Dateierstellung"));
    setModal(true);
    setMinimumWidth(TwipsZuPixel(6000));

    m_cboLfw->setObjectName(QStringLiteral("cboLfw"));
    // The folder box is editable so any path can be typed. NoInsert keeps typed text from becoming
    // a list item.
    m_cboLfw->setEditable(true);
    m_cboLfw->setInsertPolicy(QComboBox::NoInsert);
    // The folders offered come from DtaOptionen::Zielordner, and the first is chosen.
    m_cboLfw->addItems(DtaOptionen::Zielordner());
    m_cboLfw->setCurrentIndex(0);
    m_cboLfw->setToolTip(QStringLiteral("Ordner, in den die Datei DTAUS0 geschrieben wird"));
    TextformatSetzen(m_cboLfw->lineEdit(), Textformat::Ordner);
    // A folder icon inside the line edit, at its trailing end, opens the folder picker.
    auto *ordnerWahl = m_cboLfw->lineEdit()->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                        QLineEdit::TrailingPosition);
    ordnerWahl->setToolTip(KnopfTooltip(Textformat::Ordner));
    connect(ordnerWahl, &QAction::triggered, this, [this] {
        QString pfad = m_cboLfw->currentText().trimmed();
        const QString gewaehlt = OrdnerWaehlen(pfad, this, QStringLiteral("Erstellungslaufwerk"));
        if (!gewaehlt.isEmpty())
            m_cboLfw->setEditText(QDir::toNativeSeparators(pfad));
    });

    m_txtErstellung->setObjectName(QStringLiteral("txtErstellung"));
    m_txtAuftragsdatum->setObjectName(QStringLiteral("txtAuftragsdatum"));
    m_cboDTAType->setObjectName(QStringLiteral("cboDTAType"));
    // The four sender fields are created in a loop and named by Steuerelementname, from the prefix
    // txt and the index.
    for (int i = 0; i < 4; ++i) {
        m_txt[i] = new QLineEdit(this);
        m_txt[i]->setObjectName(Steuerelementname(QStringLiteral("txt"), i));
    }
    m_chkTemp->setObjectName(QStringLiteral("chkTemp"));
    m_lblTxt->setObjectName(QStringLiteral("lblTxt"));
    m_cmdCreateDTA->setObjectName(QStringLiteral("cmdCreateDTA"));
    m_cmdCreateDTA->setDefault(true);

    auto *rahmen = new QGroupBox(QStringLiteral("Erstellungsoptionen"), this);
    rahmen->setObjectName(QStringLiteral("fraOptionen"));
    auto *felder = new QFormLayout(rahmen);
    felder->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    felder->addRow(Beschriftung(QStringLiteral("Erstellungs&laufwerk"), m_cboLfw, rahmen), m_cboLfw);
    felder->addRow(Beschriftung(QStringLiteral("Erstellungs&datum"), m_txtErstellung, rahmen), m_txtErstellung);
    felder->addRow(Beschriftung(QStringLiteral("Auftragsdatum d. Bank"), m_txtAuftragsdatum, rahmen),
                   m_txtAuftragsdatum);
    felder->addRow(Beschriftung(QStringLiteral("Verarbeitungsart"), m_cboDTAType, rahmen), m_cboDTAType);
    felder->addRow(QString(), m_lblTxt);
    // The labels follow the order of m_txt, which absenderSetzen and DtaDateiErstellen also use:
    // holder, bank, bank code, account.
    const QString absender[] = {QStringLiteral("Kontoinhaber"), QStringLiteral("Bankname"), QStringLiteral("BLZ"),
                                QStringLiteral("Konto")};
    for (int i = 0; i < 4; ++i)
        felder->addRow(Beschriftung(absender[i], m_txt[i], rahmen), m_txt[i]);
    felder->addRow(QString(), m_chkTemp);

    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(m_cmdCreateDTA);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rahmen);
    layout->addLayout(knopfZeile);

    // This is connected before the kinds are added. Adding items to the empty box makes index 0
    // current and emits currentIndexChanged, so the label is filled on load.
    connect(m_cboDTAType, &QComboBox::currentIndexChanged, this, &frmDTAErstellung::verarbeitungsartGewaehlt);
    connect(m_txtErstellung, &QLineEdit::editingFinished, this, &frmDTAErstellung::erstellungsdatumVerlassen);
    connect(m_cmdCreateDTA, &QPushButton::clicked, this, &frmDTAErstellung::DtaDateiErstellen);

    // Loading.
    QWidget *hauptbereich = nullptr;
    // Gets the central widget of the main window holding the parent, or none when there is no such
    // window, and passes it to FormularEinrichten.
    if (auto *haupt = qobject_cast<QMainWindow *>(eltern ? eltern->window() : nullptr))
        hauptbereich = haupt->centralWidget();
    FormularEinrichten(this, hauptbereich);
    m_txtErstellung->datumSetzen(m_heute);
    // The order date is derived from today, just as erstellungsdatumVerlassen derives it from a
    // changed file date.
    m_txtAuftragsdatum->datumSetzen(DtaOptionen::Auftragsdatum(m_heute));
    m_cboDTAType->addItems(DtaOptionen::Verarbeitungsarten);
    m_cboDTAType->setCurrentIndex(0);
    m_bestaetigt = false;
}

tswDTAOpt frmDTAErstellung::GetDTAInfos(bool &bestaetigt, const QString &kontoinhaber, const QString &bankname,
                                        const QString &blz, const QString &konto, bool &temporaer, QWidget *eltern)
{
    // The dialog lives on the stack, so it is destroyed after exec returns. Its state is read
    // before that.
    frmDTAErstellung dialog(eltern);
    dialog.absenderSetzen(kontoinhaber, bankname, blz, konto);
    dialog.exec();
    bestaetigt = dialog.bestaetigt();
    // temporaer is true only for a confirmed dialog. A cancelled one leaves it false even if the
    // box was ticked.
    temporaer = bestaetigt && dialog.optionen().bolTemp;
    return dialog.bestaetigt() ? dialog.optionen() : tswDTAOpt();
}

void frmDTAErstellung::absenderSetzen(const QString &kontoinhaber, const QString &bankname, const QString &blz,
                                      const QString &konto)
{
    const QString werte[] = {kontoinhaber, bankname, blz, konto};
    for (int i = 0; i < 4; ++i)
        m_txt[i]->setText(werte[i].trimmed());
    // The sender fields are locked after being filled, so the file always carries the account
    // passed in.
    SteuerelementeSperren(this, true, {m_txt[0], m_txt[1], m_txt[2], m_txt[3]});
}

void frmDTAErstellung::verarbeitungsartGewaehlt()
{
    // The label shows the account movement DtaOptionen::Kontobewegung gives for the chosen kind's
    // text.
    m_lblTxt->setText(DtaOptionen::Kontobewegung(m_cboDTAType->currentText()));
}

void frmDTAErstellung::erstellungsdatumVerlassen()
{
    // The message box itself takes the focus; that leaving is not the user's.
    if (m_meldet || !isVisible())
        return;
    const QDate datum = m_txtErstellung->datum();
    // An unreadable date is left alone here. DtaDateiErstellen refuses it when the file is to be
    // made.
    if (!datum.isValid())
        return;   // checked when the file is to be made
    // A past date is refused and focus goes back to the box. The order date keeps the value it
    // had.
    if (datum < m_heute) {
        m_meldet = true;
        Hinweis(DtaOptionen::DatumInVergangenheit);
        m_meldet = false;
        m_txtErstellung->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_txtAuftragsdatum->datumSetzen(DtaOptionen::Auftragsdatum(datum));
}

void frmDTAErstellung::DtaDateiErstellen()
{
    // Both dates must be valid. m_meldet stays set while the warning is open, so the focus change
    // does not also run the file-date check.
    const QDate dateidatum = m_txtErstellung->datum();
    const QDate auftragsdatum = m_txtAuftragsdatum->datum();
    if (!dateidatum.isValid() || !auftragsdatum.isValid()) {
        m_meldet = true;
        Dialoge().zeigen(Meldungen::Symbol::Warnung, DtaOptionen::DatumUngueltig);
        m_meldet = false;
        m_txtErstellung->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString ziel = m_cboLfw->currentText().trimmed();
    // If the user declines to replace an existing file, the dialog stays open for another folder.
    if (!DtaOptionen::ZielFreimachen(ziel))
        return;
    // The flag is set before accept so GetDTAInfos sees the confirmation after exec returns. The
    // sender texts are read as absenderSetzen left them, already trimmed.
    m_bestaetigt = true;
    m_optionen = DtaOptionen::Optionen(dateidatum, auftragsdatum, m_cboDTAType->currentText(), ziel,
                                       {m_txt[0]->text(), m_txt[1]->text(), m_txt[2]->text(), m_txt[3]->text()},
                                       m_chkTemp->isChecked());
    accept();
}
