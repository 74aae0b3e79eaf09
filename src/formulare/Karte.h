#pragma once

#include <QString>
#include <QUrl>

// Showing an address on a web map. Until the program has its own map
// window, the address opens in the desktop's web browser.

// The address text of the "Map" buttons: postal code, a blank and the town,
// then a blank and the street when there is one. Empty when postal code or
// town is empty (the buttons then do nothing).
QString KartenAdresse(const QString &plz, const QString &ort, const QString &strasse);

// The web address of the map service for an address text. The setting
// "KartenDienst" holds the service's address with "%1" where the address
// goes (default: OpenStreetMap's search); the address text is URL-encoded.
QUrl KartenUrl(const QString &adresse);
inline const QString KartenDienstVorgabe = QStringLiteral("https://www.openstreetmap.org/search?query=%1");

// Opens the map for the address in the desktop's browser (Desktop()
// services); yes when it opened. An empty address opens nothing.
bool KarteOeffnen(const QString &adresse);
