#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Installs what is missing, builds in Release and starts the program.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" --run
"$here/scripts/build.sh" "$here/build"
exec "$here/build/ui/orvalen"
