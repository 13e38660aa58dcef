#!/bin/sh
# Installs the Debian packages that building and testing Zelvon needs, when missing; further
# packages named as arguments too (the fuzzing needs clang).
set -e
BALICKY="build-essential cmake ninja-build qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev fonts-liberation2 poppler-utils libquazip1-qt6-dev clang-format libbenchmark-dev desktop-file-utils lintian qt6-translations-l10n chromium $*"
CHYBI=""
for b in $BALICKY; do
    dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q "install ok installed" || CHYBI="$CHYBI $b"
done
if [ -n "$CHYBI" ]; then
    echo "Instaluji chybějící balíčky:$CHYBI"
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q $CHYBI
fi
