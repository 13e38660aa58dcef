#!/bin/sh
# Builds the Debian package of Zelvon: build/zelvon_<version>_<arch>.deb.
# Install it with: sudo apt install ./build/zelvon_*.deb
set -e
cd "$(dirname "$0")/.."
sh tools/zavislosti.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVON_TESTS=OFF
cmake --build build -j2 --target zelvon
cd build
cpack -G DEB
