#!/bin/sh
# Builds the Debian package from a build tree (cpack -G DEB) into a temporary folder and
# checks what apt will install: name, version, dependencies, the program, the desktop entry
# and the icons, and nothing else.
# Usage: test_balicek.sh <build directory> <program version>
set -e
BUILD=$1
VERZE=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
CHYBY=0
chyba() { echo "CHYBA: $*"; CHYBY=$((CHYBY + 1)); }

if ! cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TMP" >"$TMP/cpack.log" 2>&1; then
    cat "$TMP/cpack.log"
    exit 1
fi
DEB="$TMP/zelvon_${VERZE}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || { echo "CHYBA: balíček $DEB nevznikl:"; ls "$TMP"; exit 1; }

pole() { dpkg-deb -f "$DEB" "$1"; }
[ "$(pole Package)" = zelvon ] || chyba "Package: $(pole Package)"
[ "$(pole Version)" = "$VERZE" ] || chyba "Version: $(pole Version), čekáno $VERZE"
ZAVISLOSTI=$(pole Depends)
for z in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6sql6 \
    libqt6sql6-sqlite qt6-qpa-plugins libsqlite3-0 fonts-liberation2; do
    echo "$ZAVISLOSTI" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$z" ||
        chyba "Depends bez $z: $ZAVISLOSTI"
done

# The file list, without directories, as "mode path".
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $1, $6 }' | sort >"$TMP/soubory"
cat >"$TMP/ocekavane" <<SEZNAM
-rw-r--r-- ./usr/share/applications/zelvon.desktop
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/zelvon.png
-rw-r--r-- ./usr/share/icons/hicolor/16x16/apps/zelvon.png
-rw-r--r-- ./usr/share/icons/hicolor/24x24/apps/zelvon.png
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/zelvon.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/zelvon.png
-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/zelvon.png
-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/zelvon.png
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/zelvon.svg
-rwxr-xr-x ./usr/bin/zelvon
SEZNAM
sort -o "$TMP/ocekavane" "$TMP/ocekavane"
diff -u "$TMP/ocekavane" "$TMP/soubory" || chyba "seznam souborů balíčku se liší (výše)"

# The desktop entry as installed: starts the program from the PATH with its icon.
dpkg-deb -x "$DEB" "$TMP/koren"
DESKTOP="$TMP/koren/usr/share/applications/zelvon.desktop"
for radek in "Exec=zelvon" "Icon=zelvon" "Name=Zelvon" "Type=Application"; do
    grep -qx "$radek" "$DESKTOP" || chyba "zelvon.desktop bez $radek"
done
grep -q "^Comment=..*" "$DESKTOP" || chyba "zelvon.desktop bez Comment"
desktop-file-validate "$DESKTOP" || chyba "zelvon.desktop neprošel desktop-file-validate"
# Stripped: no debug information shipped.
if readelf -S "$TMP/koren/usr/bin/zelvon" | grep -q '\.debug_info'; then
    chyba "usr/bin/zelvon obsahuje ladicí informace"
fi

[ "$CHYBY" -eq 0 ] || { echo "$CHYBY chyb"; exit 1; }
echo "Balíček $(basename "$DEB") v pořádku."
