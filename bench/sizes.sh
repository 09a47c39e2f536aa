#!/bin/sh
# Runs the start-up, list, search and call-search benchmarks at 10,000, 100,000 and 300,000
# records, one size after the other, and writes each run's output to OUT/<bench>_<records>.txt,
# headed by the time and the machine's load average. The start-up benchmark takes its own
# medians (floors and first loads over several processes); the others report the median of three
# repetitions (with the mean and spread).
# usage: bench/sizes.sh [BUILD_BENCH_DIR] [OUT]
set -e
dir=${1:-build/bench}
out=${2:-bench-results}
mkdir -p "$out"
reps="--benchmark_repetitions=3 --benchmark_report_aggregates_only=true"
run() {
    file=$1
    shift
    { echo "$(date -u '+%Y-%m-%d %H:%M UTC'), load average:$(cut -d' ' -f1-3 /proc/loadavg)"; "$@"; } > "$out/$file" 2>&1
}
for n in 10000 100000 300000; do
    run startup_$n.txt "$dir/bench_startup" --records=$n --benchmark_filter=none
    run listmode_$n.txt "$dir/bench_listmode" --records=$n --benchmark_filter='EnterListMode|DetailedList' $reps
    run search_$n.txt "$dir/bench_search" --records=$n \
        --benchmark_filter='CriteriaSearch/0/1|FirstCriteriaSearch/0|ColumnSearch/1/1|ListFill/6/1|TextSearch' $reps
    run callsearch_$n.txt "$dir/bench_callsearch" --records=$n $reps
done
