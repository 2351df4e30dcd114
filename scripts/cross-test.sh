#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Builds what has no Qt (the engine and compare libraries, orvalen-compare and their tests)
# for other targets and runs the tests there, each target in its own build folder:
#   aarch64  g++-aarch64-linux-gnu, run under qemu-aarch64     build-aarch64/
#   wasm32   emscripten, run under node                         build-wasm32/
# At the end it prints the size of orvalen-compare (engine + compare) built for wasm32.
#   scripts/cross-test.sh [aarch64 | wasm32 | all]     (default all)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
# At most two jobs: the machines these run on are shared.
jobs=$(nproc)
[ "$jobs" -gt 2 ] && jobs=2

case ${1:-all} in
aarch64 | wasm32) targets=$1 ;;
all) targets="aarch64 wasm32" ;;
*)
    echo "usage: $0 [aarch64 | wasm32 | all]" >&2
    exit 2
    ;;
esac

# configure <folder> <cmake arguments...>: the log is shown only when it fails.
configure() {
    dir=$1
    shift
    mkdir -p "$dir"
    if ! cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DORVALEN_WERROR=ON \
        -DORVALEN_BUILD_UI=OFF -DORVALEN_BUILD_BENCH=OFF -DORVALEN_BUILD_PACKAGING=OFF \
        -DORVALEN_FUZZ=OFF "$@" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log"
        exit 1
    fi
    grep "left out" "$dir/configure.log" || true
}

# build_and_test <folder>: the build's log is shown only when it fails (warnings are errors).
build_and_test() {
    if ! cmake --build "$1" -j "$jobs" >"$1/build.log" 2>&1; then
        grep -v "^\[ *[0-9]*%\]" "$1/build.log" | tail -n 200
        exit 1
    fi
    (cd "$1" && ctest --output-on-failure --no-tests=error -j "$jobs")
}

for target in $targets; do
    start=$(date +%s)
    dir="$here/build-$target"
    echo "-- $target"
    case $target in
    aarch64)
        configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/aarch64-linux-gnu.cmake"
        build_and_test "$dir"
        ;;
    wasm32)
        # Debian's emscripten comes with its C and C++ libraries built. Its optimiser runs
        # under node and needs Debian's JavaScript modules, which a node from elsewhere does
        # not look for.
        export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
        configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/wasm32-emscripten.cmake" \
            -DORVALEN_HARDEN=OFF
        build_and_test "$dir"
        probe="$dir/tests/compare/orvalen_compare_size_probe.wasm"
        size="$(stat -c %s "$probe") bytes, $(gzip -9 -c "$probe" | wc -c) bytes gzipped"
        ;;
    esac
    echo "-- $target: configured, built and tested in $(($(date +%s) - start)) s"
done

if [ -n "${size:-}" ]; then
    echo "-- wasm32 size of orvalen-compare (engine + compare, CLI11, libc++ and libc): $size"
fi
