#!/usr/bin/env bash
# `make server`: starts a throwaway local PostgreSQL under <build>/pg, fills
# it with the demo data set unless it is there, and prints as its last line
# the connection text to type into the link window ("Datenverknüpfung").
set -euo pipefail
build=${1:?Build-Ordner}
admin=${2:-demo}
top=$(cd "$(dirname "$0")/.." && pwd)

ausgabe=$("$top/scripts/pg-server.sh" start "$build/pg")
verbindung=$(echo "$ausgabe" | tail -n 1)
PGPASSWORD=$(cat "$build/pg/kennwort") "$build/rbdbbau" --server "$verbindung" --sql "$top/sql" \
  --daten "$top/data" --admin-kennwort "$admin" --wenn-leer
echo "Server läuft (Daten unter $build/pg, nur 127.0.0.1). Stoppen: make server-stop"
echo "Anmeldung im Programm: Administrator / $admin"
echo "Kennwort des Servers (im Verknüpfungsfenster eingeben): $(cat "$build/pg/kennwort")"
echo "$verbindung"
