#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Configures and builds a Release tree in build/ (or the folder given as first argument).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$here/build"}
shift 2>/dev/null || true
cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
