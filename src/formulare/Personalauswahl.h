#pragma once

#include <QString>

class QGroupBox;
class QWidget;
class SchluesselListe;

// The frame in which a window's lists are narrowed to one organisation and
// one member of its staff: cmbFirma above cmbPersonal, each with its label.
// The windows word the frame's title and the staff label a little
// differently, so those are given.
struct Personalauswahl
{
    QGroupBox *rahmen;
    SchluesselListe *firma;
    SchluesselListe *personal;
};

Personalauswahl PersonalauswahlRahmen(const QString &titel, const QString &personalBeschriftung, QWidget *eltern);
