#!/bin/sh
# Fuzzes the readers of outside input with libFuzzer, each target for a while (60 s unless
# told): sh tools/fuzz.sh [seconds] [target ...]. Targets: casy seznamy losovaci_soubor
# textovy_soubor lenex casomira. A finding stops the run with the input saved as
# build-fuzz/nalezy/<target>/crash-*; new interesting inputs gather in build-fuzz/korpus.
set -e
cd "$(dirname "$0")/.."
sh tools/zavislosti.sh clang
SEKUND=${1:-60}
[ $# -gt 0 ] && shift
CILE=${*:-"casy seznamy losovaci_soubor textovy_soubor lenex casomira"}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVON_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
for cil in $CILE; do
    cmake --build build-fuzz -j2 --target "fuzz_$cil"
done
for cil in $CILE; do
    korpus="build-fuzz/korpus/$cil"
    nalezy="build-fuzz/nalezy/$cil"
    mkdir -p "$korpus" "$nalezy"
    semena="fuzz/korpus/$cil"
    [ "$cil" = lenex ] && semena="$semena tests/exchange/data"
    echo "== fuzz_$cil: $SEKUND s"
    # Qt's own messages would flood the log; the readers' results are what is checked.
    QT_LOGGING_RULES="*=false" "build-fuzz/fuzz/fuzz_$cil" -max_total_time="$SEKUND" \
        -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$nalezy/" "$korpus" $semena 2>&1 | grep -E "^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" || true
    # Any one kind of finding is enough (ls of several patterns fails when one is missing).
    if [ -n "$(find "$nalezy" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \))" ]; then
        echo "fuzz_$cil: NÁLEZ, vstupy v $nalezy"
        exit 1
    fi
    echo "fuzz_$cil: bez nálezu"
done
