#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Fails when a C++ file of the tree differs from what .clang-format makes of it.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
files=$(git ls-files '*.cpp' '*.h')
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $files; then
    echo "Run: git ls-files '*.cpp' '*.h' | xargs clang-format -i" >&2
    exit 1
fi
