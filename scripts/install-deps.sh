#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and benchmarks need.
# Installs only what is missing, so a second run costs nothing.
set -euo pipefail

PAKETE=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  qt6-translations-l10n  # Qt's own dialogs and standard buttons in German
  libsqlcipher-dev sqlcipher libsodium-dev libssl-dev
  libpq-dev postgresql postgresql-contrib  # shared data set on a PostgreSQL server
  qtkeychain-qt6-dev  # system keychain for a remembered log-in password
  libbenchmark-dev
  libxml2-dev  # tests check the SEPA documents against the banks' schemas
  qt6-charts-dev libqt6opengl6-dev  # the member statistics show their counts as a chart (Qt Charts needs Qt OpenGL)
  poppler-utils  # tests read the text of the PDF reports (pdftotext, pdftoppm)
  xvfb xauth x11-utils
  fonts-dejavu-core
  oxygen-icon-theme  # source of the ribbon button icons (scripts/ribbon-symbole.sh)
)

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere fehlende Pakete: ${fehlend[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
