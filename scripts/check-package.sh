#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Builds the Debian packages from a Release build (cpack -G DEB) and checks each of them:
#   - lintian --pedantic -E -I: no error and no warning, except the tags below, which only
#     the Debian archive can settle;
#   - desktop-file-validate on every menu entry and appstreamcli validate on every AppStream
#     file it installs: no finding at all.
#   scripts/check-package.sh [BUILD_FOLDER]        (default: build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}

# initial-upload-closes-no-bugs: a first upload to Debian closes its ITP bug, which only the
# archive can give a number.
tolerated="initial-upload-closes-no-bugs"

work=$(mktemp -d "${TMPDIR:-/tmp}/orvalen-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

(cd "$build" && rm -f ./*.deb && cpack -G DEB >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; exit 1; }

status=0
finding() {
    echo "FINDING: $*"
    status=1
}
found=0
for deb in "$build"/*.deb; do
    [ -e "$deb" ] || continue
    found=$((found + 1))
    name=$(basename "$deb")
    echo "== $name"
    dpkg-deb --field "$deb" Package Version Depends | sed 's/^/  /'

    # lintian says it would rather not run as root; that is no finding.
    lintian --pedantic -E -I "$deb" 2>&1 | grep -v 'running with root privileges is not recommended' \
        >"$work/lintian.txt" || true
    sed 's/^/  lintian: /' "$work/lintian.txt"
    while read -r severity package tag rest; do
        case $severity in
        E: | W:) ;;
        *) continue ;;
        esac
        case " $tolerated " in
        *" $tag "*) ;;
        *) finding "lintian $severity $package $tag $rest" ;;
        esac
    done <"$work/lintian.txt"

    root="$work/root-$name"
    dpkg-deb --extract "$deb" "$root"
    for desktop in "$root"/usr/share/applications/*.desktop; do
        [ -e "$desktop" ] || continue
        if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
            finding "desktop-file-validate ${desktop#"$root"}: $out"
        else
            echo "  desktop-file-validate ${desktop#"$root"}: no finding"
        fi
    done
    for metainfo in "$root"/usr/share/metainfo/*.xml; do
        [ -e "$metainfo" ] || continue
        # Errors, warnings and remarks are findings; only pedantic notes are not.
        ok=1
        out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || ok=0
        if [ "$ok" = 0 ] || printf '%s\n' "$out" | grep -q '^[EWI]: '; then
            finding "appstreamcli validate ${metainfo#"$root"}: $out"
        else
            echo "  appstreamcli validate ${metainfo#"$root"}: no finding"
        fi
    done
done
[ "$found" -gt 0 ] || finding "cpack made no package in $build"
exit $status
