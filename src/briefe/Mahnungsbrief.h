#pragma once

#include <QString>

// The dunning letter of a member's returned collection: the template of the
// level ("Stufe 1" … "Stufe 3") filled from the member's collection row in
// run `dtaIndex` of organisation `firmenId`. Yes when the letter was
// printed.
//
// The letter engine is not part of the program yet: until it is, the call
// prints nothing and answers no, and the caller shows its "could not print"
// message.
bool MahnungDrucken(qint64 firmenId, qint64 mitgliederId, qint64 dtaIndex, const QString &stufe);
