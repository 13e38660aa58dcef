#!/bin/sh
# Builds Zelvon with its tests under AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-sanitizery/) and runs them all. Any finding (a memory fault, undefined behaviour,
# a leak) stops the test that hit it and fails it; the report is in CTest's output.
# Known leaks of the libraries underneath are suppressed in tools/sanitizery.supp.
set -e
cd "$(dirname "$0")/.."
sh tools/zavislosti.sh
if [ -z "$CMAKE_CXX_COMPILER_LAUNCHER" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake -S . -B build-sanitizery -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVON_TESTS=ON \
    -DZELVON_WERROR=ON -DZELVON_SANITIZE=ON
cmake --build build-sanitizery -j2
POTLACENI="$(pwd)/tools/sanitizery.supp"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$POTLACENI:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$POTLACENI"
cd build-sanitizery
QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --timeout 900
