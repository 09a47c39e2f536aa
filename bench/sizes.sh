#!/bin/sh
# Runs the start-up, list, search and call-search benchmarks at 10,000, 100,000 and 300,000
# records, one size after the other, and writes each run's output to OUT/<bench>_<records>.txt.
# usage: bench/sizes.sh [BUILD_BENCH_DIR] [OUT]
set -e
dir=${1:-build/bench}
out=${2:-bench-results}
mkdir -p "$out"
for n in 10000 100000 300000; do
    "$dir/bench_startup" --records=$n --benchmark_filter=none > "$out/startup_$n.txt" 2>&1
    "$dir/bench_listmode" --records=$n --benchmark_filter='EnterListMode|DetailedList' > "$out/listmode_$n.txt" 2>&1
    "$dir/bench_search" --records=$n \
        --benchmark_filter='CriteriaSearch/0/1|FirstCriteriaSearch/0|ColumnSearch/1/1|ListFill/6/1|TextSearch' \
        > "$out/search_$n.txt" 2>&1
    "$dir/bench_callsearch" --records=$n > "$out/callsearch_$n.txt" 2>&1
done
