#!/bin/sh
# Takes the README's screenshots (docs/snimky/*.png) with the program's own windows,
# rendered off screen on a small sample meet. Look at them before committing.
set -e
cd "$(dirname "$0")/.."
sh tools/zavislosti.sh
cmake -S . -B build-testy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVON_TESTS=ON
cmake --build build-testy -j2 --target zelvon_snimky
QT_QPA_PLATFORM=offscreen ./build-testy/tests/instalace/zelvon_snimky docs/snimky
