#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Writes the PNG icons beside the scalable one, from it, at the sizes of the icon theme:
#   packaging/icons/hicolor/scalable/apps/org.example.Orvalen.svg ->
#   packaging/icons/hicolor/NxN/apps/org.example.Orvalen.png
# The PNG files are committed; run this again after changing the SVG. Needs rsvg-convert
# (librsvg2-bin, in scripts/install-deps.sh --test).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
icons="$here/packaging/icons/hicolor"
svg="$icons/scalable/apps/org.example.Orvalen.svg"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$icons/${size}x${size}/apps/org.example.Orvalen.png" "$svg"
done
