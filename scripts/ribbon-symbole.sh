#!/usr/bin/env bash
# Copies the ribbon button pictures 1 to 53 from the Oxygen icon theme
# (Debian package oxygen-icon-theme, LGPL-3+) into src/anwendung/ribbon/symbole/.
# The copies are part of the repository; this script only documents where
# each one comes from and lets them be refreshed from a newer theme.
set -euo pipefail

QUELLE=${OXYGEN:-/usr/share/icons/oxygen/base/32x32}
ZIEL="$(cd "$(dirname "$0")/.." && pwd)/src/anwendung/ribbon/symbole"

# number  theme file                                 command(s) in the main menu
ZUORDNUNG="
01 apps/internet-web-browser                       Talvex im Web
02 actions/view-documents-finances                 DTA / SEPA (Übersicht der Läufe)
03 actions/list-add-user                           Mitgliederstamm NEU
04 devices/printer                                 Druckereinstellung
05 actions/user-properties                         Mitgliederstamm BEARBEITEN
06 places/folder-documents                         Dokumentenmanagement
07 actions/tag                                     Dokumententypen
08 actions/help-contents                           Hilfe
09 actions/user-group-new                          Gewerkschaft NEU
10 actions/document-save-all                       Datensicherung
11 actions/user-group-properties                   Gewerkschaft BEARBEITEN
12 actions/contact-new                             Personalstamm NEU
13 actions/view-pim-contacts                       Personalstamm BEARBEITEN
14 actions/view-financial-transfer                 DTA / SEPA (Einzug)
15 actions/help-about                              Info über
16 actions/download                                Update BLZ
17 actions/edit-find                               (frei)
18 actions/document-save                           (frei)
19 actions/system-lock-screen                      Sperren
20 actions/application-exit                        Beenden
21 actions/help-donate                             Spendenbuchung
22 actions/view-time-schedule                      Planungen
23 actions/view-calendar-list                      Planungstypen
24 actions/mail-mark-important                     Mahnungen
25 actions/view-statistics                         Mitglieder Aktive
26 apps/system-users                               Mitglieder Gesamt
27 actions/view-bank                               Banken
28 categories/applications-engineering             Branchen
29 status/meeting-participant                      Berufe
30 places/mail-message                             Postleitzahlen
31 actions/view-conversation-balloon               Anreden
32 apps/kbugbuster                                 Tiere
33 actions/view-categories                         Tierarten
34 actions/view-list-details                       Verteiler, Erlöskonten
35 actions/document-edit-sign                      Einzugsermächtigungen
36 apps/preferences-desktop-user-password          Anwender
37 actions/format-list-ordered                     Nummernkreise
38 mimetypes/text-csv                              Schnittstelle
39 actions/document-export                         (frei)
40 apps/accessories-calculator                     Taschenrechner
41 actions/view-expenses-categories                Aufwendungen
42 apps/kbugbuster                                 Tiere (Übersicht)
43 places/server-database                          Datenbank
44 actions/view-loan-asset                         Provision
45 actions/view-refresh                            (frei)
46 actions/view-calendar-workweek                  Beschäftigungen
47 actions/mail-send                               (frei)
48 actions/view-calendar                           (frei)
49 actions/go-home                                 Dienststellen
50 actions/office-chart-pie                        (frei)
51 actions/configure                               (frei)
52 actions/document-print-preview                  (frei)
53 actions/view-investment                         Beitragsstufen
"

while read -r nr datei rest; do
  [ -z "$nr" ] && continue
  cp "$QUELLE/$datei.png" "$ZIEL/$nr.png"
done <<< "$ZUORDNUNG"
echo "53 Bilder nach $ZIEL kopiert."
