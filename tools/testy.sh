#!/bin/sh
# Builds Zelvon with its tests (warnings are errors) and runs them all; CTest's summary ends
# the output.
set -e
cd "$(dirname "$0")/.."
sh tools/zavislosti.sh
cmake -S . -B build-testy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVON_TESTS=ON -DZELVON_WERROR=ON
cmake --build build-testy -j2
cd build-testy
QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --timeout 300
