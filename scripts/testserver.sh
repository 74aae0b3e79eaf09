#!/usr/bin/env bash
# The test suite's own server: started before the tests that need it, with
# the freshly built data set as the template database "rollbook_vorlage"
# every test copies; `stop` ends it also when tests failed.
#   scripts/testserver.sh start <ordner> <rbdbbau> <quellordner>
#   scripts/testserver.sh stop <ordner>
set -euo pipefail
aktion=${1:?}
ordner=${2:?}
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "$aktion" = stop ]; then
  "$top/scripts/pg-server.sh" stop "$ordner"
  # A server folder of its own under /tmp (see pg-server.sh) goes with it.
  if [ -f "$ordner/datenordner" ]; then
    daten=$(cat "$ordner/datenordner")
    case "$daten" in
      /tmp/rollbook-pg.*) rm -rf "$(dirname "$daten")" "$ordner/datenordner" ;;
    esac
  fi
  exit 0
fi
rbdbbau=${3:?}
quellen=${4:?}
"$top/scripts/pg-server.sh" start "$ordner" >/dev/null
verbindung=$(cat "$ordner/verbindung")
export PGPASSWORD
PGPASSWORD=$(cat "$ordner/kennwort")
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
port=$(cat "$ordner/port")
"$bin/psql" -h 127.0.0.1 -p "$port" -U rollbook -d rollbook -v ON_ERROR_STOP=1 -qtA \
  -c "DROP DATABASE IF EXISTS rollbook_vorlage WITH (FORCE)" -c "CREATE DATABASE rollbook_vorlage"
"$rbdbbau" --server "${verbindung/dbname=rollbook /dbname=rollbook_vorlage }" --sql "$quellen/sql" \
  --daten "$quellen/data" --admin-kennwort geheim
echo "Testserver bereit: ${verbindung%% password=*}"
