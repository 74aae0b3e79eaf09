#!/usr/bin/env bash
# A throwaway local PostgreSQL server for the shared data set, under a folder
# of the build: loopback only, a free port, password log-in.
#
#   scripts/pg-server.sh start <ordner>   starts it (creates it first); prints the
#                                         role's password and, as the last line,
#                                         the libpq connection text
#   scripts/pg-server.sh stop <ordner>    stops it
#
# The role "rollbook" (may create databases) and the empty database
# "rollbook" belong to it. <ordner>/verbindung holds the connection text with
# the password (readable by the owner only) for scripts and tests.
# Works as a normal user and as root (the server then runs as "postgres").
set -euo pipefail

aktion=${1:?start oder stop}
ordner=${2:?Ordner}
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL ist nicht installiert (Paket postgresql)." >&2
  exit 1
fi

als_server() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

zufall() { head -c 18 /dev/urandom | base64 | tr -d '/+=' | head -c 20; }

laeuft() { [ -f "$daten/postmaster.pid" ] && als_server "$bin/pg_ctl" -D "$daten" status >/dev/null 2>&1; }

# The server's files: <ordner>/daten, unless the server runs as "postgres"
# and cannot reach that folder (a checkout below a private home folder):
# then a folder of its own under /tmp, whose place <ordner>/datenordner keeps.
if [ -f "$ordner/datenordner" ]; then
  daten=$(cat "$ordner/datenordner")
else
  daten="$ordner/daten"
fi

case "$aktion" in
stop)
  if laeuft; then
    als_server "$bin/pg_ctl" -D "$daten" -m fast -w stop >/dev/null
    echo "Server gestoppt."
  fi
  exit 0
  ;;
start) ;;
*) echo "unbekannte Aktion: $aktion" >&2; exit 2 ;;
esac

if [ ! -f "$daten/PG_VERSION" ]; then
  if [ "$(id -u)" -eq 0 ] && ! runuser -u postgres -- test -x "$ordner"; then
    daten="$(mktemp -d /tmp/rollbook-pg.XXXXXX)/daten"
    chown postgres "$(dirname "$daten")"
  fi
  rm -rf "$daten"
  mkdir -p "$daten"
  echo "$daten" > "$ordner/datenordner"
  umask 077
  zufall > "$ordner/superuser-kennwort"
  zufall > "$ordner/kennwort"
  cp "$ordner/superuser-kennwort" "$daten/../initdb-kennwort"
  umask 022
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$daten" "$daten/../initdb-kennwort"
  fi
  als_server "$bin/initdb" -D "$daten" -U rb_admin --pwfile="$daten/../initdb-kennwort" \
    -A scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 \
    --locale-provider=icu --icu-locale=de-DE >"$ordner/initdb.log" 2>&1 \
    || { cat "$ordner/initdb.log" >&2; exit 1; }
  rm -f "$daten/../initdb-kennwort"
fi

if ! laeuft; then
  port=""
  for _ in $(seq 1 50); do
    p=$(( 20000 + RANDOM % 40000 ))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then port=$p; break; fi
  done
  [ -n "$port" ] || { echo "Kein freier Port gefunden." >&2; exit 1; }
  echo "$port" > "$ordner/port"
  als_server "$bin/pg_ctl" -D "$daten" -l "$daten/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories='' -c fsync=off" start >/dev/null \
    || { tail -n 20 "$daten/server.log" >&2; exit 1; }
fi
port=$(cat "$ordner/port")

export PGPASSWORD
PGPASSWORD=$(cat "$ordner/superuser-kennwort")
psql_admin() { "$bin/psql" -h 127.0.0.1 -p "$port" -U rb_admin -d postgres -v ON_ERROR_STOP=1 -qtA "$@"; }
kennwort=$(cat "$ordner/kennwort")
if [ "$(psql_admin -c "SELECT count(*) FROM pg_roles WHERE rolname = 'rollbook'")" = "0" ]; then
  psql_admin -c "CREATE ROLE rollbook LOGIN CREATEDB PASSWORD '$kennwort'"
fi
if [ "$(psql_admin -c "SELECT count(*) FROM pg_database WHERE datname = 'rollbook'")" = "0" ]; then
  psql_admin -c "CREATE DATABASE rollbook OWNER rollbook"
fi

verbindung="host=127.0.0.1 port=$port dbname=rollbook user=rollbook"
( umask 077; echo "$verbindung password=$kennwort" > "$ordner/verbindung" )
echo "Kennwort: $kennwort"
echo "$verbindung"
