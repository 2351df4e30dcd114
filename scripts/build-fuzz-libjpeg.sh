#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Builds Debian's libjpeg-turbo with libFuzzer's coverage instrumentation and AddressSanitizer,
# as a static library for the fuzz build only, so that jpeg_fuzz sees the decoder's branches
# and its memory errors. Neither the sources nor the result belong in the tree:
#   echo 'deb-src http://deb.debian.org/debian bookworm main' >/etc/apt/sources.list.d/src.list
#   apt-get update && (cd /tmp && apt-get source libjpeg-turbo)
#   scripts/build-fuzz-libjpeg.sh /tmp/libjpeg-turbo-2.1.5 /tmp/libjpeg-fuzz
#   ORVALEN_FUZZ_LIBJPEG=/tmp/libjpeg-fuzz scripts/fuzz.sh 300 jpeg_fuzz
# The library keeps Debian's configuration (the libjpeg 6b interface, arithmetic coding, the
# in-memory source) except that it is static and position independent, to link into the fuzz
# executables, and has no SIMD code: the assembly routines would be neither instrumented nor
# checked, and the inverse transforms, upsampling and colour conversion they replace are where
# a corrupt picture does its damage. The fuzz build's own compile flags are used.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 LIBJPEG_TURBO_SOURCE_DIR INSTALL_PREFIX" >&2
    exit 2
fi
source_dir=$(cd "$1" && pwd)
prefix=$2
build="$prefix/build"
flags="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer"
mkdir -p "$build"
CC=clang cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >/dev/null
cmake --build "$build" -j 2 --target jpeg-static >/dev/null
# Only the library and its headers are installed: the command-line tools would need the
# sanitizers' runtime linked in.
mkdir -p "$prefix/lib" "$prefix/include"
cp "$build/libjpeg.a" "$prefix/lib/"
cp "$source_dir/jpeglib.h" "$source_dir/jmorecfg.h" "$source_dir/jerror.h" \
    "$build/jconfig.h" "$prefix/include/"
echo "Instrumented libjpeg-turbo: $prefix/lib/libjpeg.a, headers in $prefix/include"
