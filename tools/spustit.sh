#!/bin/sh
# Builds Zelvon and starts it. The program keeps its data beside itself, in build/.
set -e
cd "$(dirname "$0")/.."
sh tools/zavislosti.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVON_TESTS=OFF
cmake --build build -j2 --target zelvon
exec ./build/zelvon
