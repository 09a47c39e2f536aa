#!/bin/sh
# Runs the benchmarks at 10,000, 100,000 and 300,000 records, one size after the other, and writes
# each run's output to OUT/<bench>_<records>.txt, headed by the time and the machine's load
# average. The start-up benchmark takes its own medians (floors and first loads over several
# processes); the others report the median of three repetitions (with the mean and spread), or
# of their iterations where a run is a first in its process. An action whose peak memory counts
# runs in a process of its own (its peak_MB counter), beside its floor: the plain pass over the
# listed cells for the text searches, the plain write of the log's bytes for the rewrites.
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
        --benchmark_filter='CriteriaSearch/0/1|FirstCriteriaSearch/0|ColumnSearch/1/1|ListFill/6/1|TextSearchOf|TextSearchAfter' $reps
    # The text searches with many hits, each first after the load in a process of its own, then
    # repeated; the plain pass over the listed cells beside them.
    for c in 0 1 2 3; do
        run manyhits${c}_$n.txt "$dir/bench_search" --records=$n --benchmark_filter="TextSearchManyHits/$c/1" $reps
        run manyhits${c}_repeated_$n.txt "$dir/bench_search" --records=$n --benchmark_filter="TextSearchManyHits/$c/0" $reps
    done
    # The text and single-column searches over the log written with full-width letters and
    # digits, and the same texts over the plain log beside them.
    run fullwidth_$n.txt "$dir/bench_search" --records=$n --benchmark_filter='FullWidthLog' $reps
    run cellpass_$n.txt "$dir/bench_search" --records=$n --benchmark_filter='PlainPassOverListedCells' $reps
    run callsearch_$n.txt "$dir/bench_callsearch" --records=$n --benchmark_filter='twoHits|hitLimit' $reps
    run callsearch_nohit_$n.txt "$dir/bench_callsearch" --records=$n --benchmark_filter='noHit' $reps
    run bulkrewrite_$n.txt "$dir/bench_bulkrewrite" --records=$n --benchmark_filter='PowerOverListed/500'
    run bulkrewrite_floor_$n.txt "$dir/bench_bulkrewrite" --records=$n --benchmark_filter='PlainWrite'
    run correction_inplace_$n.txt "$dir/bench_correction" --records=$n --benchmark_filter='correctionInPlace'
    run correction_moving_$n.txt "$dir/bench_correction" --records=$n --benchmark_filter='correctionMoving|plainWrite'
    # The end of every save and the exit's copies: the settings written, the log checked whole
    # and the three files copied into the work folder, beside the plain write.
    run workcopies_$n.txt "$dir/bench_correction" --records=$n --benchmark_filter='checkedCopiesAfterASave|plainWrite'
    run datesort_first_$n.txt "$dir/bench_datesort" --records=$n --benchmark_filter='firstSortInProcess'
    run datesort_firstordered_$n.txt "$dir/bench_datesort" --records=$n --benchmark_filter='firstSortOfAnOrderedLog'
    run datesort_$n.txt "$dir/bench_datesort" --records=$n --benchmark_filter='sortAndRewrite|sortOfAnOrderedLog|plainWrite'
    run deletemark_$n.txt "$dir/bench_deletemark" --records=$n --benchmark_filter='DeleteMark'
    run detailpaging_$n.txt "$dir/bench_detailpaging" --records=$n
    # Brondaxel's conversion of an export of as many lines, first in its process, beside its floor
    # (the export read and decoded).
    run conversion_$n.txt "$dir/bench_conversion" --records=$n --benchmark_filter='conversionOfTheExport'
    run conversion_floor_$n.txt "$dir/bench_conversion" --records=$n --benchmark_filter='readAndDecode'
done
