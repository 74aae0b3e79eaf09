/*
 * Connects a postal-code box and a place box to lookup functions so that a finished entry in one
 * can fill the other. An optional button rebuilds both lists through PLZOrt.
 */
#include "Adressblock.h"

#include "ListenFueller.h"
#include "Nachschlagen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

Adressblock::Adressblock(QComboBox *cmbPLZ, QComboBox *cmbORT, QAbstractButton *cmdEinlesen, QObject *eltern)
    : QObject(eltern), m_plz(cmbPLZ), m_ort(cmbORT)
{
    for (QComboBox *box : {cmbPLZ, cmbORT}) {
        box->setEditable(true);
        // NoInsert keeps typed text out of the lists, so a lookup never adds entries.
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    connect(cmbPLZ, &QComboBox::activated, this, &Adressblock::plzUebernehmen);
    // Leaving the edit field triggers the same lookup as picking an entry, so typed codes are
    // completed too.
    connect(cmbPLZ->lineEdit(), &QLineEdit::editingFinished, this, &Adressblock::plzUebernehmen);
    connect(cmbORT, &QComboBox::activated, this, &Adressblock::ortUebernehmen);
    connect(cmbORT->lineEdit(), &QLineEdit::editingFinished, this, &Adressblock::ortUebernehmen);
    if (cmdEinlesen) {
        cmdEinlesen->setText(QStringLiteral("&Einlesen"));
        cmdEinlesen->setToolTip(QStringLiteral("Liest Postleitzahl und Ort neu ein."));
        connect(cmdEinlesen, &QAbstractButton::clicked, this, &Adressblock::einlesen);
    }
}

void Adressblock::plzUebernehmen()
{
    if (!m_plz || !m_ort || m_plz->currentText().isEmpty())
        return;
    m_ort->setCurrentText(FindeOrt(m_plz->currentText()));
}

void Adressblock::ortUebernehmen()
{
    // The postal-code box must be empty, so a code the user already has is never overwritten by a
    // lookup.
    if (!m_plz || !m_ort || m_ort->currentText().isEmpty() || !m_plz->currentText().isEmpty())
        return;
    m_plz->setCurrentText(FindePLZ(m_ort->currentText()));
}

void Adressblock::einlesen()
{
    if (m_plz && m_ort)
        PLZOrt(m_plz, m_ort);
}
