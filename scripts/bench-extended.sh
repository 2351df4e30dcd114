#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# What the extended format costs on this machine and on aarch64 under qemu-user, printed and
# never judged: bench/extended_cost_plain.cpp built with g++ natively and with
# aarch64-linux-gnu-g++ (static), each run once, then their ratios side by side. The ratios
# are to the processor's own long double under the same conditions: the x87 unit natively,
# and on aarch64 IEEE binary128 in software (libgcc), run by the same qemu as the emulation.
#
#   scripts/bench-extended.sh [ROUNDS [MILLISECONDS]]     (defaults 15 rounds, 20 ms a sample)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-15}
milliseconds=${2:-20}
work=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-bench-extended.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# Boost is header-only, so this machine's headers serve the cross compiler too, through a
# folder that holds only them (/usr/include also holds this machine's C library headers, which
# must never come before the target's own), as system headers: their warnings are not ours.
mkdir "$work/include"
ln -s /usr/include/boost "$work/include/boost"

# compile COMPILER ARGUMENTS...: the project's flags for arithmetic (no contraction into fused
# multiply-adds, no fast-math), warnings as errors.
compile() {
    compiler=$1
    shift
    "$compiler" -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -ffp-contract=off \
        -fno-fast-math -I"$here" "$@" "$here/bench/extended_cost_plain.cpp"
}
compile g++ -o "$work/native"
compile aarch64-linux-gnu-g++ -static -isystem "$work/include" -o "$work/aarch64"

echo "== $(uname -m), native"
"$work/native" "$rounds" "$milliseconds" | tee "$work/native.txt"
echo "== aarch64 under qemu-aarch64"
qemu-aarch64 "$work/aarch64" "$rounds" "$milliseconds" | tee "$work/aarch64.txt"

# The ratio columns of both runs, one operation a line.
echo "== Median ratios to long double in the same run"
printf "%-10s %14s %14s %14s %14s\n" operation "native soft" "native boost" "aarch64 soft" \
    "aarch64 boost"
awk 'FNR > 2 && NR == FNR { soft[$1] = $5; boost[$1] = $6; next }
     FNR > 2 { printf "%-10s %14s %14s %14s %14s\n", $1, soft[$1], boost[$1], $5, $6 }' \
    "$work/native.txt" "$work/aarch64.txt"
