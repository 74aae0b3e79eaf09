#!/usr/bin/env bash
# Builds the demo database build/DB/Daten.mdb unless it exists.
set -euo pipefail
build=$1; kennwort=$2
ziel="$build/DB/Daten.mdb"
if [ -f "$ziel" ]; then
  echo "Datenbank vorhanden: $ziel (make db-neu baut sie neu)"
  exit 0
fi
"$build/rbdbbau" --ziel "$ziel" --sql sql --daten data --admin-kennwort "$kennwort"
echo "Demo-Datenbank erstellt: $ziel"
echo "Anmeldung: Administrator / Kennwort: $kennwort"
