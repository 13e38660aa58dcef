#!/bin/sh
# Builds the Debian package from a build tree (cpack -G DEB) into a temporary folder and
# checks what apt will install: name, version, maintainer, dependencies, the program, the
# desktop entry, the icons, the copyright file, the changelog, the manual pages and lintian's
# overrides, and nothing else; then runs lintian on it, which must report no error and no
# warning but those the shipped overrides accept (each with its reason above it).
# Usage: test_balicek.sh <build directory> <program version> [<maintainer>]
set -e
BUILD=$1
VERZE=$2
SPRAVCE=$3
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
[ -z "$SPRAVCE" ] || [ "$(pole Maintainer)" = "$SPRAVCE" ] ||
    chyba "Maintainer: $(pole Maintainer), čekáno $SPRAVCE"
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
-rw-r--r-- ./usr/share/doc/zelvon/changelog.gz
-rw-r--r-- ./usr/share/doc/zelvon/copyright
-rw-r--r-- ./usr/share/lintian/overrides/zelvon
-rw-r--r-- ./usr/share/man/cs/man1/zelvon.1.gz
-rw-r--r-- ./usr/share/man/man1/zelvon.1.gz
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

# The changelog's newest entry is this version; the copyright file is machine-readable and
# names the source of the base times; both manual pages document --data and the backup.
DOC="$TMP/koren/usr/share/doc/zelvon"
[ "$(zcat "$DOC/changelog.gz" | head -1 | sed -n 's/^zelvon (\([^)]*\)).*/\1/p')" = "$VERZE" ] ||
    chyba "changelog.gz nezačíná verzí $VERZE: $(zcat "$DOC/changelog.gz" | head -1)"
head -1 "$DOC/copyright" |
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    chyba "copyright není ve formátu DEP-5"
grep -q "^Files: data/base_times.csv" "$DOC/copyright" && grep -q "World Aquatics" "$DOC/copyright" ||
    chyba "copyright neuvádí zdroj základních časů"
for man in man/man1/zelvon.1.gz man/cs/man1/zelvon.1.gz; do
    stranka="$TMP/koren/usr/share/$man"
    for text in '^\.SH ' '\\-\\-data' 'cp \\-a'; do
        zcat "$stranka" | grep -q "$text" || chyba "$man bez $text"
    done
done
zcat "$TMP/koren/usr/share/man/cs/man1/zelvon.1.gz" | grep -q '^\.SH ZÁLOHA' ||
    chyba "česká manuálová stránka bez oddílu ZÁLOHA"
# An override without the reason on the comment line above it is not accepted.
awk '!/^#/ && NF && !komentar { print "CHYBA: override bez zdůvodnění: " $0; zle = 1 }
     { komentar = /^#/ } END { exit zle }' "$TMP/koren/usr/share/lintian/overrides/zelvon" ||
    CHYBY=$((CHYBY + 1))

# lintian: errors and warnings fail, those overridden by the shipped overrides do not.
if command -v lintian >/dev/null; then
    if ! lintian --fail-on error,warning --no-tag-display-limit "$DEB" >"$TMP/lintian" 2>&1; then
        cat "$TMP/lintian"
        chyba "lintian hlásí chyby nebo varování (výše)"
    fi
else
    chyba "lintian chybí (nainstaluje ho tools/zavislosti.sh)"
fi

[ "$CHYBY" -eq 0 ] || { echo "$CHYBY chyb"; exit 1; }
echo "Balíček $(basename "$DEB") v pořádku."
