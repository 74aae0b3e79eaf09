#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QComboBox;

// The address block of the member, organisation, staff and office windows:
// the postal-code list cmbPLZ and the place list cmbORT (both accept typed
// text) complete each other, and cmdEinlesen ("&Einlesen") refills both.
//
//  - A postal code chosen or typed (on choosing an entry and on leaving the
//    box): when the box is not empty the place box receives FindeOrt of it,
//    even when that is empty.
//  - A place chosen or typed: only when the place box is not empty and the
//    postal-code box is empty, the postal-code box receives FindePLZ of it.
//  - "Einlesen": PLZOrt refills both lists and keeps their texts.
//
// The helper belongs to the window (its parent) and only connects signals.
class Adressblock : public QObject
{
    Q_OBJECT

public:
    // Makes both lists editable, gives the button its caption and tooltip
    // ("Liest Postleitzahl und Ort neu ein.") and connects everything.
    // `cmdEinlesen` may be null.
    Adressblock(QComboBox *cmbPLZ, QComboBox *cmbORT, QAbstractButton *cmdEinlesen, QObject *eltern);

    void plzUebernehmen();
    void ortUebernehmen();
    void einlesen();

private:
    QPointer<QComboBox> m_plz;
    QPointer<QComboBox> m_ort;
};
