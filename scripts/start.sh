#!/usr/bin/env bash
# Starts the program; without a display it runs under Xvfb.
set -euo pipefail
build=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine Anzeige gefunden: das Programm startet unter Xvfb (virtuelle Anzeige)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$build/rollbook"
fi
exec "$build/rollbook"
