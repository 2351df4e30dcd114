#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 60), starting from the corpus committed in tests/fuzz/corpus/<target>/. The targets
# are entry_fuzz, number_text_fuzz, compare_fuzz, settings_fuzz, jpeg_fuzz and bitmap_fuzz.
#   scripts/fuzz.sh                 # 60 s a target, about 5 minutes in all, as scripts/test.sh does
#   scripts/fuzz.sh 600 jpeg_fuzz   # the long run of one target, here 10 minutes
#   scripts/fuzz.sh 3600            # an hour a target
# Each run is bounded to 512 MB and 10 seconds an input. New inputs go to a scratch copy of the
# corpus; a crash leaves its input in build-fuzz/crashes/, to be added to the corpus (and a
# test) once it is fixed. The picture corpus is written by tests/fuzz/make_corpus.cpp:
#   build-fuzz/tests/fuzz/make_corpus tests/fuzz/corpus/jpeg_fuzz tests/fuzz/corpus/bitmap_fuzz
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
only=${2:-}
dir="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVALEN_FUZZ=ON -DBUILD_TESTING=OFF -DORVALEN_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" >/dev/null
mkdir -p "$dir/crashes"
status=0
for fuzzer in "$dir"/tests/fuzz/*fuzz; do
    name=$(basename "$fuzzer")
    [ -n "$only" ] && [ "$only" != "$name" ] && continue
    work="$dir/corpus/$name"
    rm -rf "$work" && mkdir -p "$work"
    if [ -d "$here/tests/fuzz/corpus/$name" ]; then cp -r "$here/tests/fuzz/corpus/$name/." "$work/"; fi
    echo "== $name: $seconds s"
    if ! (cd "$dir/crashes" && "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=512 \
            -timeout=10 -print_final_stats=1 "$work" 2>"$dir/$name.log"); then
        status=1
        tail -n 40 "$dir/$name.log"
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$dir/$name.log" || true
done
exit $status
