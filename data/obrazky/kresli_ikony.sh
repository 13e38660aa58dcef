#!/bin/sh
# Draws the PNG sizes of the program's icon from zelvon.svg into ikony/; commit them.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -e
cd "$(dirname "$0")"
mkdir -p ikony
for n in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$n" -h "$n" zelvon.svg -o "ikony/zelvon_$n.png"
done
