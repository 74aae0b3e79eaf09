/*
 * Builds the organisation and staff chooser: two SchluesselListe controls named cmbFirma and
 * cmbPersonal in a two-row grid, each with its label. It returns the frame with both lists so the
 * window can fill and connect them.
 */
#include "Personalauswahl.h"

#include "Formular.h"
#include "SchluesselListe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

Personalauswahl PersonalauswahlRahmen(const QString &titel, const QString &personalBeschriftung, QWidget *eltern)
{
    auto *rahmen = new QGroupBox(titel, eltern);
    auto *firma = new SchluesselListe(rahmen);
    firma->setObjectName(QStringLiteral("cmbFirma"));
    firma->setToolTip(QStringLiteral("Wählen Sie die Gewerkschaft aus"));
    auto *personal = new SchluesselListe(rahmen);
    personal->setObjectName(QStringLiteral("cmbPersonal"));
    personal->setToolTip(QStringLiteral("Wählen Sie den Mitarbeiter aus"));
    auto *a = new QGridLayout(rahmen);
    a->addWidget(Beschriftung(QStringLiteral("&Gewerkschaft"), firma, rahmen), 0, 0);
    a->addWidget(firma, 0, 1);
    a->addWidget(Beschriftung(personalBeschriftung, personal, rahmen), 1, 0);
    a->addWidget(personal, 1, 1);
    // Only the list column stretches, so the labels keep their width.
    a->setColumnStretch(1, 1);
    return {rahmen, firma, personal};
}
